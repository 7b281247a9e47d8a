/*
 * Finds a clip's file and length by its resource name and remembers the answer, good or bad, in
 * the KnownSounds service. Scene fields pass through the codec, which handles only the name;
 * find_sound does the lookup.
 */
#include "engine/audio/sound.h"

#include <map>

#include "engine/audio/sound_reader.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr const char* kExtension = ".ogg";

struct KnownSounds {
  std::map<std::string, std::optional<SoundFile>, std::less<>> by_name;
};

std::optional<SoundFile> look_for(const std::string& name) {
  const std::optional<std::string> path = resources().locate(name + kExtension);
  if (!path) {
    log_warning("there is no sound {}", name);
    return {};
  }
  try {
    // The reader is opened just for the length and closed again at once.
    return SoundFile{*path, SoundReader(*path).length()};
  } catch (const std::runtime_error& error) {
    log_error("{}", error.what());
    return {};
  }
}

}  // namespace

void Codec<Sound>::read(const Node& node, Sound& sound, const ReadContext& context) {
  sound.name = node.is_null() ? "" : context.resource(node, kExtension);
}

std::string Codec<Sound>::print(const Sound& sound) { return json_string(sound.name); }

const std::optional<SoundFile>& find_sound(std::string_view name) {
  // The entry starts as none and stays so for an empty or failed name, which is why no name is
  // looked for twice. Map entries do not move, so the returned reference outlasts later
  // insertions.
  const auto [known, is_new] = service<KnownSounds>().by_name.try_emplace(std::string(name));
  if (is_new && !name.empty()) known->second = look_for(known->first);
  return known->second;
}

}  // namespace engine
