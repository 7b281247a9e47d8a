/*
 * Turns queued events into the state of one step. The stage's input hook calls advance(), which
 * clears what lasted for one step, drops the touches that ended and then applies the next events.
 * An event that is neither wheel nor back goes to the pointer first and to the touch list second;
 * the order matters, because the pointer takes a new finger only while that list is empty.
 */
#include "engine/scene/input.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

bool needs_own_step(const InputEvent& event) {
  return event.kind != Kind::Move && event.kind != Kind::Wheel;
}

}  // namespace

Input::Input() {
  stage().add_hook(Stage::Hook::Input, [this] { advance(); });
}

void Input::advance() {
  now_ = {};
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
  for (Touch& touch : touches_) {
    touch.phase = Touch::Phase::Stationary;
    touch.delta = vec2(0);
  }

  if (queue_.empty()) return;
  const bool is_alone = needs_own_step(queue_.front());
  // With Move, Move, Press, Move queued, the first step takes both moves, the second the press and
  // the third the last move.
  do {
    apply(queue_.front());
    queue_.pop_front();
  } while (!is_alone && !queue_.empty() && !needs_own_step(queue_.front()));
}

void Input::apply(const InputEvent& event) {
  if (event.kind == Kind::Wheel) {
    now_.wheel += event.notches;
  } else if (event.kind == Kind::Back) {
    now_.was_back_released = true;
  } else {
    apply_to_pointer(event);
    if (event.finger != InputEvent::kMouse) apply_to_touches(event);
  }
}

void Input::apply_to_pointer(const InputEvent& event) {
  // If the first finger lifts while a second stays down, the list is not empty, so the second does
  // not become the pointer.
  const bool is_free = !is_held_ && touches_.empty();
  if (is_held_ ? event.finger != pointer_ : !is_free) return;

  // Must come before pointer_ and position_ are overwritten. A change of finger is a jump, not
  // movement, and adds no delta.
  if (event.kind == Kind::Move && event.finger == pointer_)
    now_.delta += event.position - position_;
  pointer_ = event.finger;
  position_ = event.position;
  if (event.kind == Kind::Press && !is_held_) now_.was_pressed = is_held_ = true;
  if (event.kind == Kind::Release && is_held_) {
    now_.was_released = true;
    is_held_ = false;
  }
}

void Input::apply_to_touches(const InputEvent& event) {
  const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  if (touch == touches_.end()) {
    if (event.kind == Kind::Press) {
      // The phase stays Began for the whole step, since a press shares its step with no other
      // event.
      touches_.push_back({.finger = event.finger, .position = event.position});
    }
    return;
  }
  touch->phase = event.kind == Kind::Release ? Touch::Phase::Ended : Touch::Phase::Moved;
  touch->delta += event.position - touch->position;
  touch->position = event.position;
}

}  // namespace engine
