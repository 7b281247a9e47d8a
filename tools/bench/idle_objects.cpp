// The cost of a step follows what is switched on: the same busy scene, with and without a crowd of
// inactive objects, takes the same time.
#include <benchmark/benchmark.h>

#include <string>

#include "device/temporary_folder.h"
#include "engine/core/log.h"
#include "engine/physics/contacts.h"
#include "engine/scene/registry.h"
#include "engine/scene/stage.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/resources.h"

namespace {

using namespace engine;

constexpr int kActiveObjects = 20;

/// Keeps the routines and the contacts at work.
class Busybody : public Component, public ContactListener {
  void on_enable() override {
    start(wait_while([] { return true; }));
  }
  void on_contact_begin(Collider2D& /*other*/) override {}
};
REGISTER_COMPONENT(Busybody);

constexpr const char* kObject = R"(
name: object
Busybody: {}
BoxCollider: {size: 10}
AudioSource: {}
ClipPlayer: {autoplay: true, clips: {spin: {loop: true, tracks: {".:rotation": {0: 0, 1: 360}}}}}
)";

/// `range(0)` objects beside the busy ones: never switched on, or, with `range(1)`, switched on for
/// a step and then off again, so that their components have lived.
void step_with_inactive_objects(benchmark::State& state) {
  const bool have_lived = state.range(1) != 0;
  std::string scene;
  for (int i = 0; i < kActiveObjects + state.range(0); ++i) {
    scene += fmt::format("- {{prefab: Object, position: [{}, 0], active: {}}}\n", i * 100,
                         i < kActiveObjects || have_lived);
  }
  const device::TemporaryFolder folder;
  DataFolder files(folder.path());
  files.write("Scenes/Object.yaml", kObject);
  files.write("Scenes/Crowd.yaml", scene);

  Resources resources({files.path()});
  Stage stage(resources, 1);
  stage.load_scene("Crowd");
  stage.step();
  if (have_lived) {
    for (std::size_t i = kActiveObjects; i < stage.roots().size(); ++i) stage.roots()[i]->hide();
    stage.step();
  }
  if (!take_logged_errors().empty()) return state.SkipWithError("the scene has mistakes");

  for ([[maybe_unused]] const auto round : state) stage.step();
}
BENCHMARK(step_with_inactive_objects)
    ->Args({0, 0})
    ->Args({10'000, 0})
    ->Args({10'000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
