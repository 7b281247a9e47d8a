#include "check_content/content_check.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/audio/sound.h"
#include "engine/core/log.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings.h"

namespace content_check {
namespace {

using namespace engine;
using Path = std::filesystem::path;

auto& rules() {
  static std::map<std::string_view, void (*)(Content&)> by_name;
  return by_name;
}

/// Whatever `work` throws is one more mistake, and the check goes on.
void attempt(Problems& problems, std::string_view place, auto&& work) {
  try {
    problems.attempt(work);
  } catch (const std::exception& error) {
    problems.add(fmt::format("{}: {}", place, error.what()));
  }
}

void build_scenes(Content& content) {
  for (const Path file : content.resources.list("Scenes")) {
    if (file.parent_path() != "Scenes" || file.extension() != ".yaml") continue;
    Node objects = read_scene(content.resources, file.stem(), content.problems);
    content.scenes[file.stem()] =
        build_scene(std::move(objects), content.resources, content.problems);
  }
}

void check_components(Content& content) {
  for (const Ref<Component>& component : content.all<Component>()) {
    attempt(content.problems, component->where().to_string(),
            [&] { component->check(content.problems); });
  }
}

void report_unused_files(Content& content) {
  const std::set<std::string> used = content.resources.used();
  for (const std::string& file : content.resources.list("")) {
    if (!used.contains(file)) content.problems.add(file + ": nothing uses this file");
  }
}

/// A damaged one logs an error or throws. A picture is only opened, and goes among `pictures` if it
/// opens.
void open_file(const Path& file, const Resources& resources, std::vector<std::string>& pictures) {
  const std::string name = Path(file).replace_extension();
  if (file.extension() == ".webp" && Sprite::load(name)) pictures.push_back(file);
  if (file.extension() == ".ogg") find_sound(name);
  if (file.extension() == ".glb") {
    const Location where{std::make_shared<const std::string>(file), 1};
    (*find_object_source("model"))(Node(name, where), resources);
  }
}

/// Opening a picture reads only its header, and one that is cut short or damaged further on opens
/// as well as any. So each is decoded whole, on every core, and each damaged one logs an error.
void decode_pictures(const std::vector<std::string>& pictures, const Resources& resources) {
  std::vector<char> is_damaged(pictures.size());
  std::atomic<std::size_t> next = 0;
  const auto decode = [&] {
    for (std::size_t i = next++; i < pictures.size(); i = next++) {
      is_damaged[i] = !decode_picture(resources.read(pictures[i]).value_or("")) ? 1 : 0;
    }
  };
  {
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(decode);
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (is_damaged[i] != 0) log_error("{} cannot be decoded: it is damaged", pictures[i]);
  }
}

}  // namespace

void Content::require(const std::string& file, std::string_view user) {
  if (!resources.has(file)) problems.add(fmt::format("{}: missing, but needed by {}", file, user));
}

bool register_rule(std::string_view name, void (*rule)(Content&)) {
  return rules().emplace(name, rule).second;
}

std::vector<std::string> find_mistakes(std::vector<std::string> resource_folders) {
  Resources resources(std::move(resource_folders));
  const Stage stage(resources, 1);
  Content content{resources};

  service<Settings>();
  build_scenes(content);
  check_components(content);
  for (const auto& [name, rule] : rules()) {
    attempt(content.problems, name, [&content, run = rule] { run(content); });
  }
  // Opening a file counts as using it, so this order matters.
  report_unused_files(content);
  std::vector<std::string> pictures;
  for (const std::string& file : resources.list("")) {
    attempt(content.problems, file, [&] { open_file(file, resources, pictures); });
  }
  decode_pictures(pictures, resources);

  for (std::string& error : take_logged_errors()) content.problems.add(std::move(error));
  return content.problems.lines();
}

}  // namespace content_check
