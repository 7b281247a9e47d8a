// An object of a scene: a name, a place, components and children.
//
// An object is *active* by its own flag, and *shown* while it and all its ancestors are active.
// Whatever follows from a change of that (components created, enabled or disabled, routines
// stopped) happens inside the call that makes the change. Objects are destroyed only at the end of
// a step, so `this` is safe for the length of any callback.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class Node;

/// Makes an object a rectangle of the interface. Anchors and pivot run from 0 to 1, y upwards.
struct Frame {
  vec2 size{0};  ///< Added to the span between the anchors.
  vec2 anchor_min{0.5F};
  vec2 anchor_max{0.5F};
  vec2 pivot{0.5F};
};

/// Which objects a search below an object looks at.
enum class Among { Shown, All };

inline constexpr std::string_view kUntagged = "Untagged";

class Object final : public Tracked {
 public:
  explicit Object(std::string name, Object* parent = nullptr);
  ~Object();

  std::string name;
  std::string tag{kUntagged};
  Layer layer = 0;

  vec3 position{0};  ///< In the parent's space; with a frame, from the anchor.
  quat rotation{1, 0, 0, 0};
  vec3 scale{1};
  std::optional<Frame> frame;

  // Switching.

  bool is_active() const { return is_active_; }
  bool is_shown() const { return is_shown_; }
  void set_active(bool active);
  void show() { set_active(true); }
  void hide() { set_active(false); }

  /// Takes effect at the end of the step. Until then nothing in it starts or updates.
  void destroy();
  bool is_doomed() const { return is_doomed_ || (parent_ && parent_->is_doomed()); }

  /// Keeps this root object across scene changes.
  void persist();

  // The tree.

  Ref<Object> parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  /// Null past either end.
  Ref<Object> child(int index) const;
  /// The first direct child of that name, active or not.
  Ref<Object> child(std::string_view child_name) const;
  bool is_within(const Object& ancestor) const;
  /// "/Hud/bar/slot_0".
  std::string path() const;

  // Components. A search below includes the object itself and goes depth first.

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  Ref<T> get() const;
  template <class T>
  std::vector<Ref<T>> get_all() const;
  template <class T>
  Ref<T> find_above() const;
  template <class T>
  Ref<T> find_below(Among among = Among::Shown) const;
  template <class T>
  std::vector<Ref<T>> find_all_below(Among among = Among::Shown) const;
  /// The T of each direct child, in order; null for a child that has none.
  template <class T>
  std::vector<Ref<T>> of_each_child() const;

  // Space.

  vec3 euler() const { return to_euler(rotation); }
  void set_euler(vec3 degrees) { rotation = from_euler(degrees); }

  mat4 local_matrix() const;
  mat4 world_matrix() const;
  vec3 world_position() const { return world_matrix()[3]; }
  void set_world_position(vec3 point);
  quat world_rotation() const;
  void set_world_rotation(quat world);
  vec3 forward() const { return world_rotation() * vec3(0, 0, 1); }
  /// A world point in this object's own space. An axis of scale 0 is left unscaled.
  vec3 to_local(vec3 point) const;

  /// The frame's rectangle in the object's own space; empty without a frame.
  Rect rect() const;

 private:
  friend class SceneBuilder;
  friend class Stage;

  vec3 anchor_point() const;
  void set_shown(bool shown);
  void mark_shown(bool shown);
  void notify_components();

  Object* parent_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Node> source_;  ///< What the scene file says, for making copies.
  bool is_active_ = true;
  bool is_shown_ = false;
  bool is_on_stage_ = false;  ///< Of a root: it belongs to the running scene.
  bool is_doomed_ = false;
  bool is_persistent_ = false;
};

template <class T>
Ref<T> Object::get() const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::get_all() const {
  std::vector<Ref<T>> found;
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <class T>
Ref<T> Object::find_above() const {
  const Ref<T> own = get<T>();
  return own || !parent_ ? own : parent_->find_above<T>();
}

template <class T>
Ref<T> Object::find_below(Among among) const {
  if (among == Among::Shown && !is_shown_) return nullptr;
  Ref<T> found = get<T>();
  for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
    found = (*child)->find_below<T>(among);
  }
  return found;
}

template <class T>
std::vector<Ref<T>> Object::find_all_below(Among among) const {
  if (among == Among::Shown && !is_shown_) return {};
  std::vector<Ref<T>> found = get_all<T>();
  for (const auto& child : children_) {
    for (Ref<T>& match : child->find_all_below<T>(among)) found.push_back(std::move(match));
  }
  return found;
}

template <class T>
std::vector<Ref<T>> Object::of_each_child() const {
  std::vector<Ref<T>> found;
  for (const auto& child : children_) found.push_back(child->get<T>());
  return found;
}

}  // namespace engine
