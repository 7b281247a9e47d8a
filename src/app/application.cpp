#include "app/application.h"

#include <malloc.h>

#include <utility>

#include "device/services/local/local_services.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer.h"

namespace app {
namespace {

using namespace engine;

// Left to itself, the allocator keeps what has been freed in a heap for each thread that has read a
// scene or decoded a picture. This comes before main(), because it must come before any thread.
constexpr int kHeaps = 2;
constexpr int kGivenBackFrom = 256 << 10;  // In bytes of one block.
[[maybe_unused]] const bool kAllocatorIsFrugal =
    mallopt(M_ARENA_MAX, kHeaps) != 0 && mallopt(M_MMAP_THRESHOLD, kGivenBackFrom) != 0;

void provide_device(Services& services, const Options& options, device::Device& device) {
  device.kind = options.device;
  services.provide(device);
  services.get<Screen>().size = options.size;
  services.emplace<Preferences>(services.emplace<DataFolder>(options.data));
  services.emplace<Input>();
  services.emplace<Pointer>();
}

}  // namespace

Application::Application(const Options& options, device::Device& device)
    : resources_(options.resources), stage_(resources_, options.seed) {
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
