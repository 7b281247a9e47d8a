/*
 * Steps each motion by one fixed kFrameTime a frame, handing control back to the scene between
 * steps. The four-value ramp only wraps the plain one.
 */
#include "foundation/motion.h"

#include <cmath>

#include "engine/scene/stage.h"

namespace game {

Routine shake(Ref<Object> target, float time, vec2 reach, std::optional<vec2> rest) {
  // Read before the first jitter moves the target, so the final line can put it back exactly.
  const vec2 origin = rest.value_or(vec2(target->position));
  Random jitter(stage().frame());
  // One fixed step a frame, as the shakes have always moved.
  // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
  for (float elapsed = 0; elapsed <= time; elapsed += kFrameTime) {
    target->position = vec3(origin + reach * jitter.in_unit_circle(), 0);
    co_await next_frame();
  }
  target->position = vec3(origin, 0);
}

Routine blink(Ref<Object> target, int times, float interval) {
  for (int flip = 0; flip < 2 * times; ++flip) {
    target->set_active(!target->is_active());
    co_await seconds(interval);
  }
}

Routine ramp(float time, std::function<void(float)> show) {
  for (float progress = 0; progress < 1;) {
    // A time of 0 jumps straight to 1, which also avoids dividing by it.
    progress = time > 0 ? approach(progress, 1, kFrameTime / time) : 1;
    show(progress);
    co_await next_frame();
  }
}

Routine ramp(float from, float to, float time, std::function<void(float)> show) {
  return ramp(time, [from, to, show = std::move(show)](float progress) {
    // std::lerp gives exactly `to` at 1.
    show(std::lerp(from, to, progress));
  });
}

}  // namespace game
