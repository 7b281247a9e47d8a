/*
 * Keeps the shown flag of a subtree in step with its active flags, and works out places and
 * interface rectangles from the chain of parents. A switch goes through set_shown: flags first,
 * then routines when hiding, then the components' own reactions. Nothing about space is cached, so
 * each world query climbs to the root and sees the current fields of every ancestor.
 */
#include "engine/scene/object.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace engine {

Object::Object(std::string name, Object* parent) : name(std::move(name)), parent_(parent) {}

Object::~Object() = default;

void Object::set_active(bool active) {
  is_active_ = active;
  // A root has no parent to ask, so being on the stage takes that part. Under a hidden parent only
  // the flag is recorded, and the object appears when mark_shown next comes down from above.
  set_shown(active && (parent_ ? parent_->is_shown_ : is_on_stage_));
}

// All flags change before any callback runs, so a callback never sees half of a subtree switched.
void Object::set_shown(bool shown) {
  if (shown == is_shown_) return;
  mark_shown(shown);
  if (!shown) stage().scheduler().stop_all_switched_off();
  notify_components();
}

void Object::mark_shown(bool shown) {
  is_shown_ = shown;
  for (const auto& child : children_) {
    // An inactive child cuts off its whole subtree, which was unshown before and stays so.
    if (child->is_active_) child->mark_shown(shown);
  }
}

// By index, since a callback may add children. Catching up twice does nothing, so it may also
// switch any object, this one included.
void Object::notify_components() {
  for (const auto& component : components_) component->catch_up();
  for (std::size_t i = 0; i < children_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (children_[i]->is_active_) children_[i]->notify_components();
  }
}

void Object::destroy() {
  if (is_doomed_) return;
  is_doomed_ = true;
  stage().doomed_.emplace_back(this);
}

void Object::persist() {
  if (parent_) return log_error("{} cannot outlive its scene: it is not a root object", path());
  is_persistent_ = true;
}

Ref<Object> Object::child(int index) const {
  return index >= 0 && index < std::ssize(children_) ? children_[index].get() : nullptr;
}

Ref<Object> Object::child(std::string_view child_name) const {
  for (const auto& child : children_) {
    if (child->name == child_name) return child.get();
  }
  return nullptr;
}

bool Object::is_within(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

std::string Object::path() const { return (parent_ ? parent_->path() : "") + "/" + name; }

mat4 Object::local_matrix() const {
  mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns means that a point is scaled first, then turned, then moved by the last
  // column.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = vec4(anchor_point() + position, 1);
  return matrix;
}

mat4 Object::world_matrix() const {
  return parent_ ? parent_->world_matrix() * local_matrix() : local_matrix();
}

void Object::set_world_position(vec3 point) {
  position = (parent_ ? parent_->to_local(point) : point) - anchor_point();
}

quat Object::world_rotation() const {
  return parent_ ? parent_->world_rotation() * rotation : rotation;
}

void Object::set_world_rotation(quat world) {
  rotation = parent_ ? glm::inverse(parent_->world_rotation()) * world : world;
}

vec3 Object::to_local(vec3 point) const {
  if (parent_) point = parent_->to_local(point);
  // Undoes local_matrix backwards: move, turn, scale. For a root at x = 10 with scale 2 and no
  // rotation, world x = 14 becomes 4 and then 2.
  point = glm::inverse(rotation) * (point - anchor_point() - position);
  for (int axis = 0; axis < 3; ++axis) {
    if (scale[axis] != 0) point[axis] /= scale[axis];
  }
  return point;
}

Rect Object::rect() const {
  if (!frame) return {};
  vec2 size = frame->size;
  // In a parent 200 wide, anchors 0 and 1 with size -20 give 200 - 20 = 180. A pivot of 0.5 then
  // puts the edges at -90 and 90, because the pivot is the origin.
  if (parent_ && frame->anchor_min != frame->anchor_max) {
    size += parent_->rect().size() * (frame->anchor_max - frame->anchor_min);
  }
  return {-size * frame->pivot, size * (1.0F - frame->pivot)};
}

vec3 Object::anchor_point() const {
  if (!frame || !parent_) return vec3(0);
  const Rect outer = parent_->rect();
  const vec2 anchor = glm::mix(frame->anchor_min, frame->anchor_max, frame->pivot);
  return {outer.min + outer.size() * anchor, 0};
}

}  // namespace engine
