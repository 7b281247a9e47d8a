#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/problems.h"

namespace engine {
namespace {

constexpr float kSpeedKeptPerStep = 0.9F;
constexpr float kRestingSpeed = 0.1F;
// How much of a fling comes from the very last movement of the drag.
constexpr float kLatestShare = 0.4F;
constexpr float kUnitsPerNotch = 140;

/// An object's rectangle in the world, where neither is turned.
Rect world_rect(const Object& object) {
  const mat4 to_world = object.world_matrix();
  const Rect rect = object.rect();
  return {to_world * vec4(rect.min, 0, 1), to_world * vec4(rect.max, 0, 1)};
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::describe(Fields& fields) {
  REQUIRED(content);
  FIELD(horizontal);
  FIELD(vertical);
  FIELD(on_drag_begin);
}

void ScrollView::check(Problems& problems) const {
  if (content && !content->frame) {
    problems.add(where(), content->path() + " needs a size to be scrolled");
  }
}

void ScrollView::grab() {
  is_held_ = true;
  velocity_ = {0, 0};
}

void ScrollView::drag_by(vec2 distance) {
  velocity_ = glm::mix(velocity_, move_content(distance), kLatestShare);
}

void ScrollView::turn_wheel(float notches) {
  // The push that glides to rest after just that distance.
  const float push = notches * kUnitsPerNotch * (1 - kSpeedKeptPerStep);
  velocity_ += vertical ? vec2(0, -push) : vec2(push, 0);
}

void ScrollView::on_disable() {
  is_held_ = false;
  velocity_ = {0, 0};
}

// Late, when lists have their length: the window or the content may have changed size.
void ScrollView::on_late_update() {
  move_content({0, 0});
  if (is_held_ || velocity_ == vec2(0)) return;
  velocity_ = move_content(velocity_) * kSpeedKeptPerStep;
  if (glm::length(velocity_) < kRestingSpeed) velocity_ = {0, 0};
}

vec2 ScrollView::move_content(vec2 distance) {
  if (!content || !content->frame) return {0, 0};
  const Rect window = world_rect(object());
  const Rect covered = world_rect(*content);
  const vec2 spare = window.size() - covered.size();
  const vec2 to_low_edge = window.min - covered.min;
  for (int axis = 0; axis < 2; ++axis) {
    const float flush = to_low_edge[axis];
    if (!(axis == 0 ? horizontal : vertical)) {
      distance[axis] = 0;
    } else if (spare[axis] >= 0) {
      distance[axis] = flush + spare[axis] * content->frame->pivot[axis];
    } else {
      distance[axis] = std::clamp(distance[axis], flush + spare[axis], flush);
    }
  }
  if (distance == vec2(0)) return distance;
  content->set_world_position(content->world_position() + vec3(distance, 0));
  return distance;
}

}  // namespace engine
