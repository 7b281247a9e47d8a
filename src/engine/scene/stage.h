// The stage: the running scene, the objects that persist, and the fixed step that moves them.
//
// There is one stage at a time, and one thread at a time uses it. Given the same seed and the same
// input it does the same things in the same order; drawing only looks at it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"
#include "engine/scene/services.h"

namespace engine {

class Resources;
class Scheduler;

class Stage {
 public:
  /// The moments of a step at which the engine's systems take their turn.
  enum class Hook { Input, Contacts };

  Stage(Resources& resources, std::uint64_t seed);
  ~Stage();

  /// Moves the game on by kFrameTime.
  void step();
  /// The number of steps begun so far.
  std::int64_t frame() const { return frame_; }
  void add_hook(Hook hook, std::function<void()> work);

  // Scenes, by their name under Scenes/ or by a file that ends in ".yaml". Mistakes in a scene are
  // logged as errors, and whatever is sound in it runs.

  /// Replaces the scene at the beginning of the next step.
  void load_scene(std::string name);
  /// Reads the scene in the background while a few more frames pass. A routine that awaits this
  /// goes on once the new objects have started, before any other routine does.
  Wait load_scene_async(std::string name);
  bool is_loading() const { return load_ != nullptr; }
  const std::string& scene_name() const { return scene_name_; }

  /// An active copy of `original`, as its scene file describes it, as the last child of `parent`.
  Ref<Object> instantiate(const Object& original, Object& parent);

  /// Persistent objects first, then the scene's.
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
  /// The first T on a shown object.
  template <class T>
  Ref<T> find() const;

  // The application around the stage.

  void set_paused(bool is_paused);
  void request_quit() { wants_to_quit_ = true; }
  bool wants_to_quit() const { return wants_to_quit_; }
  /// Tells the components that the application quits, and switches everything off. A stage that
  /// is destroyed without this says no farewell, like a process that is killed.
  void quit();

  Resources& resources() const { return resources_; }
  Services& services() { return services_; }
  Random& chance() { return chance_; }
  Scheduler& scheduler() { return *scheduler_; }

 private:
  friend class Component;
  friend class Object;
  struct SceneLoad;

  void begin_load(std::string name, int frames);
  void enter_loaded_scene();
  void remove_roots(bool persistent);
  void enlist(Component& component);
  void run_hooks(Hook hook);
  void start_newcomers();
  void destroy_doomed();
  void tell_live(const std::function<void(Component&)>& tell);

  Resources& resources_;
  Random chance_;
  Services services_;
  std::vector<std::unique_ptr<Object>> roots_;
  std::unique_ptr<Scheduler> scheduler_;

  Roster<Component> starting_;
  Roster<Component> updating_;
  Roster<Component> animating_;
  Roster<Component> late_updating_;
  std::vector<Ref<Object>> doomed_;
  std::array<std::vector<std::function<void()>>, 2> hooks_;

  std::unique_ptr<SceneLoad> load_;
  std::string scene_name_;
  std::int64_t frame_ = 0;
  bool wants_to_quit_ = false;
};

/// The one stage.
Stage& stage();

inline Resources& resources() { return stage().resources(); }

/// The game's chance. What only decorates keeps a Random of its own, so as not to disturb a replay.
inline Random& chance() { return stage().chance(); }

template <class T>
T& service() {
  return stage().services().get<T>();
}

template <class T>
Ref<T> Stage::find() const {
  for (const auto& root : roots_) {
    if (Ref<T> found = root->find_below<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
