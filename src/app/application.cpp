#include "app/application.h"

#include <fmt/format.h>
#include <malloc.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "device/services/local/host.h"
#include "device/services/local/local_services.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer.h"
#include "foundation/data_files.h"

namespace app {
namespace {

using namespace engine;

// Left to itself, the allocator keeps what has been freed in a heap for each thread that has read a
// scene or decoded a picture. This comes before main(), because it must come before any thread.
constexpr int kHeaps = 2;
constexpr int kGivenBackFrom = 256 << 10;  // In bytes of one block.
[[maybe_unused]] const bool kAllocatorIsFrugal =
    mallopt(M_ARENA_MAX, kHeaps) != 0 && mallopt(M_MMAP_THRESHOLD, kGivenBackFrom) != 0;

/// Resources without the first scene are not the game's, or were given by mistake.
const std::vector<std::string>& expect_playable(const Options& options) {
  if (options.scene.ends_with(".yaml")) {
    if (std::error_code absent; std::filesystem::is_regular_file(options.scene, absent)) {
      return options.resources;
    }
    throw std::runtime_error(fmt::format("There is no scene {}.", options.scene));
  }
  const std::string first =
      fmt::format("Scenes/{}.yaml", options.scene.substr(0, options.scene.find('#')));
  if (Resources(options.resources).has(first)) return options.resources;
  throw std::runtime_error(fmt::format("There is no {} in {}, so the game cannot start.", first,
                                       fmt::join(options.resources, " or ")));
}

void provide_device(Services& services, const Options& options, device::Device& device) {
  device.kind = options.device;
  services.provide(device);
  services.get<Screen>().size = options.size;
  services.emplace<Preferences>(
      services.emplace<DataFolder>(options.data, game::data_folder_layout()));
  services.emplace<Input>();
  services.emplace<Pointer>();
}

}  // namespace

void Application::expect_startable(const Options& options) {
  expect_playable(options);
  DataFolder::expect_usable(options.data, game::data_folder_layout());
  DataFolder::expect_usable(options.services, device::LocalHost::layout());
}

Application::Application(const Options& options, device::Device& device)
    : resources_(expect_playable(options)), stage_(resources_, options.seed) {
  provide_device(stage_.services(), options, device);
  device::provide_local_services(stage_, {options.services, options.notifier, options.seed});
  stage_.load_scene(options.scene);
}

void Application::set_paused(bool is_paused) {
  if (std::exchange(is_paused_, is_paused) == is_paused) return;
  stage_.set_paused(is_paused);
  service<AudioOutput>().set_suspended(is_paused);
}

}  // namespace app
