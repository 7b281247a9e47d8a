// What the player's hands do in this step: `service<Input>()`. Positions are pixels of the screen,
// from its bottom left corner.
//
// The window or a playtest posts events at any time. Each press, release and back key gets a step
// to itself, so the quickest click is still seen as a press and then a release, each in its place.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct InputEvent {
  enum class Kind { Move, Press, Release, Wheel, Back };
  static constexpr int kMouse = -1;

  Kind kind = Kind::Move;
  vec2 position{0};
  int finger = kMouse;
  float notches = 0;  ///< Of the wheel.
};

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };

  int finger = 0;
  Phase phase = Phase::Began;
  vec2 position{0};
  vec2 delta{0};  ///< Since the last step.
};

class Input {
 public:
  /// Takes its turn on the stage before any input hook that is added later.
  Input();
  Input(const Input&) = delete;

  // The primary pointer: the mouse and its left button, or the finger that came down first.

  vec2 position() const { return position_; }
  bool was_pressed() const { return now_.was_pressed; }
  /// From the step of the press up to, but not including, that of the release.
  bool is_held() const { return is_held_; }
  bool was_released() const { return now_.was_released; }
  /// A finger points at nothing once it is lifted, whereas a mouse hovers.
  bool is_finger() const { return pointer_ != InputEvent::kMouse; }
  /// Pixels since the last step.
  vec2 delta() const { return now_.delta; }
  /// The same movement in the units that turn a camera.
  vec2 axes() const { return now_.delta * kAxisPerPixel; }

  /// Notches in this step; forward, away from the player, is positive.
  float wheel() const { return now_.wheel; }
  /// In the order in which they began. One that ends is still listed in that step.
  const std::vector<Touch>& touches() const { return touches_; }
  bool was_back_released() const { return now_.was_back_released; }
  /// Hides this step's back key from whoever asks later.
  void swallow_back() { now_.was_back_released = false; }

  void post(const InputEvent& event) { queue_.push_back(event); }
  bool has_pending_events() const { return !queue_.empty(); }

 private:
  static constexpr float kAxisPerPixel = 0.1F;

  struct Happenings {
    bool was_pressed = false;
    bool was_released = false;
    bool was_back_released = false;
    vec2 delta{0};
    float wheel = 0;
  };

  void advance();
  void apply(const InputEvent& event);
  void apply_to_pointer(const InputEvent& event);
  void apply_to_touches(const InputEvent& event);

  std::deque<InputEvent> queue_;
  Happenings now_;
  std::vector<Touch> touches_;
  vec2 position_{-1};  ///< Off the screen until the pointer is first seen.
  int pointer_ = InputEvent::kMouse;
  bool is_held_ = false;
};

}  // namespace engine
