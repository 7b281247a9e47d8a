// The small motions that rooms, boards, panels and cutscenes share, each a routine to await or to
// start. Every one takes its first step at once and ends exactly on its goal.
#pragma once

#include <functional>
#include <optional>

#include "foundation/prelude.h"

namespace game {

/// Jitters `target` for `time` seconds, up to `reach` along each axis, and leaves it at `rest`,
/// at depth 0. Without a `rest`, that is where it stands now.
Routine shake(Ref<Object> target, float time, vec2 reach, std::optional<vec2> rest = std::nullopt);

/// Switches `target` over and back `times` times, waiting `interval` seconds after each switch.
Routine blink(Ref<Object> target, int times, float interval);

/// Once a frame, hands `show` the share of `time` that has passed. The last is 1, and the routine
/// ends a frame later. A time of 0 takes one frame.
Routine ramp(float time, std::function<void(float)> show);

/// The same from one value to another.
Routine ramp(float from, float to, float time, std::function<void(float)> show);

/// Takes the opacity of anything that has a `color` from one value to another in `time` seconds.
template <class Tinted>
Routine fade_alpha(Ref<Tinted> target, float from, float to, float time) {
  return ramp(from, to, time, [target](float alpha) { target->color.a = alpha; });
}

/// Moves `value` by `step` towards `goal`, and not past it.
constexpr float approach(float value, float goal, float step) {
  const float slack = step / 1000;  // Ten steps of 0.1 make 1, whatever the rounding.
  if (value < goal) return value + step + slack < goal ? value + step : goal;
  return value - step - slack > goal ? value - step : goal;
}

/// Moves the opacity of anything that has a `color` towards `goal`, by `step` in each frame.
template <class Tinted>
Routine step_alpha(Ref<Tinted> target, float goal, float step) {
  const bool is_rising = target->color.a < goal;
  while (is_rising ? target->color.a < goal : target->color.a > goal) {
    target->color.a = approach(target->color.a, goal, step);
    co_await next_frame();
  }
}

}  // namespace game
