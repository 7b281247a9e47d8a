// Base of everything that gives an object a look or a behaviour.
//
// A component's scene-set fields are there before any callback, and others may call it while it is
// still switched off. It is created the first time its object is shown, and is *live* while its
// object is shown and it is enabled itself. docs/architecture.md has the order of a frame.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Fields;
class Problems;

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }

  bool is_enabled() const { return is_enabled_; }
  /// Its routines run on either way.
  void set_enabled(bool enabled);
  bool is_live() const { return is_live_; }

  /// Runs the routine's first step now. Does nothing while the object is not shown.
  StartedRoutine start(Routine routine);
  void stop_routines();

  /// Lists the fields that a scene sets and the operations that it binds: see fields.h.
  virtual void describe(Fields& /*fields*/) {}

  /// Reports content that would not work, for check-content. The scene is built but not running.
  virtual void check(Problems& /*problems*/) const {}

  /// Where the scene file adds it.
  const Location& where() const { return where_; }
  /// "/Hud/bar:Image".
  std::string label() const;
  /// Rises in the order of the scene file.
  std::uint64_t serial() const { return serial_; }

 protected:
  virtual void on_create() {}
  virtual void on_enable() {}
  /// Once, at the beginning of the first step in which it is live.
  virtual void on_start() {}
  /// Also when the object is destroyed or its scene ends; other managers may be gone by then.
  virtual void on_disable() {}

  // Every step while it is live and has started. These defaults take the component off the list,
  // so that it costs nothing: an override must not call them.
  virtual void on_update();
  /// For the engine's clips, particles and layout, after the routines have had their turn.
  virtual void on_animate();
  virtual void on_late_update();

  virtual void on_pause(bool /*is_paused*/) {}
  virtual void on_quit() {}

 private:
  friend class Object;
  friend class SceneBuilder;
  friend class Stage;

  /// Makes the callbacks that the object's and its own flags now call for.
  void catch_up();
  void run(void (Component::*callback)());

  Object* object_ = nullptr;
  Location where_;
  std::uint64_t serial_ = 0;
  bool is_enabled_ = true;
  bool is_created_ = false;
  bool is_live_ = false;
  bool has_started_ = false;
};

}  // namespace engine
