/*
 * Each step, advance finds the topmost element, derives the hovered control from it and then runs
 * press, hold and release in that order, so a tap that begins and ends within one step still
 * clicks. The gesture_ that links these can hold both a control and a scroll view until the
 * movement shows which one the press is for.
 */
#include "engine/ui/pointer.h"

#include <utility>

#include "engine/graphics/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "engine/ui/control.h"
#include "engine/ui/element.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_map.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 14;  // In world units.
// Things appear and move under a resting mouse too, but a hover need not notice at once.
constexpr int kStepsBetweenLooks = 10;

template <class T>
Ref<T> live_above(const Ref<Element>& element) {
  const Ref<T> found = element ? element->object().find_above<T>() : nullptr;
  return found && found->is_live() ? found : nullptr;
}

vec2 in_world_of(const Component& component, vec2 point) {
  const Ref<Camera> camera = Camera::showing(component.object().layer);
  return camera ? vec2(camera->screen_to_world(point)) : point;
}

}  // namespace

Pointer::Pointer() : input_(service<Input>()) {
  stage().add_hook(Stage::Hook::Input, [this] { advance(); });
}

std::vector<Ref<Element>> Pointer::elements_at(vec2 point) { return TouchMap().all_at(point); }

bool Pointer::is_pressing(const Control& control) const {
  return gesture_ && gesture_->control.get() == &control &&
         (is_over(control) || control.follows_pointer());
}

void Pointer::advance() {
  // The release empties gesture_ but leaves selected_, which other code can still read until this
  // next step.
  if (!gesture_) selected_ = nullptr;
  const bool is_busy = input_.is_held() || input_.was_released() || input_.wheel() != 0;
  if (!is_busy && input_.is_finger()) {
    hovered_ = nullptr;
    return;
  }
  if (!is_busy && input_.delta() == vec2(0) && stage().frame() % kStepsBetweenLooks != 0) return;

  const vec2 point = input_.position();
  const Ref<Element> element = TouchMap().topmost_at(point);
  hovered_ = live_above<Control>(element);
  if (input_.wheel() != 0) turn_wheel(element);
  if (input_.was_pressed()) press(point, element);
  if (gesture_) hold(point);
  if (gesture_ && !input_.is_held()) release();
  // While a press lasts, no control but the pressed one can be hovered, and none once a drag has
  // taken over.
  if (gesture_ && hovered_ != gesture_->control) hovered_ = nullptr;
}

void Pointer::press(vec2 point, const Ref<Element>& element) {
  selected_ = hovered_;
  gesture_ = {.start = point, .last = point};
  if (selected_ && selected_->is_usable()) gesture_->control = selected_;
  // A control that follows the pointer keeps the press to itself, so moving a slider inside a
  // scroll view does not scroll it.
  if (gesture_->control && gesture_->control->follows_pointer()) return;
  gesture_->view = live_above<ScrollView>(element);
  if (gesture_->view) gesture_->view->grab();
}

void Pointer::hold(vec2 point) {
  Gesture& gesture = *gesture_;
  // The control is dropped for good, even if it becomes usable again before the release.
  if (gesture.control && !gesture.control->is_usable()) gesture.control = nullptr;
  if (gesture.control) gesture.control->held_at(in_world_of(*gesture.control, point));

  if (!gesture.view || !gesture.view->is_live()) return;
  ScrollView& view = *gesture.view;
  const vec2 here = in_world_of(view, point);
  if (!gesture.is_drag && glm::distance(here, in_world_of(view, gesture.start)) > kDragThreshold) {
    gesture.is_drag = true;
    gesture.control = nullptr;
    view.on_drag_begin();
  }
  // When the drag begins, `last` is still the start of the press, so the content catches up with
  // the distance spent on the threshold.
  if (gesture.is_drag) view.drag_by(here - in_world_of(view, std::exchange(gesture.last, point)));
}

void Pointer::release() {
  // The gesture is taken out first, so is_pressing is already false when clicked runs.
  const Gesture gesture = *std::exchange(gesture_, std::nullopt);
  if (gesture.view) gesture.view->let_go();
  if (gesture.control && gesture.control == hovered_) gesture.control->clicked();
}

void Pointer::turn_wheel(const Ref<Element>& element) const {
  if (const auto view = live_above<ScrollView>(element)) view->turn_wheel(input_.wheel());
}

}  // namespace engine
