/*
 * Converts between Euler angles in degrees and quaternions, wraps angles, and steps a damped
 * spring. to_euler undoes from_euler by reading the angles out of the rotation matrix.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

float wrap_degrees(float degrees) {
  // Rounding noise just below a whole turn reads as 0, not as 359.9999.
  constexpr float kNoise = 1e-3F;
  // floor, unlike truncation, also lifts negative angles: -90 / 360 floors to -1, which gives 270.
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped > 360 - kNoise ? 0 : wrapped;
}

quat from_euler(vec3 degrees) {
  const vec3 angles = glm::radians(degrees);
  // The rightmost factor turns first, so the order of the product matters.
  return glm::angleAxis(angles.y, vec3(0, 1, 0)) * glm::angleAxis(angles.x, vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, vec3(0, 0, 1));
}

vec3 to_euler(quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can carry the sine just past 1, where asin gives NaN.
  const float sine_of_pitch = std::clamp(-m[2].y, -1.0F, 1.0F);
  vec3 angles(std::asin(sine_of_pitch), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
  if (std::abs(sine_of_pitch) > 0.99999F) {
    // Looking straight up or down, yaw and roll are one and the same turn.
    angles.y = std::atan2(-m[0].z, m[0].x);
    angles.z = 0;
  }
  angles = glm::degrees(angles);
  return {wrap_degrees(angles.x), wrap_degrees(angles.y), wrap_degrees(angles.z)};
}

float spring_towards(float current, float goal, float& velocity, float smooth_time, float elapsed) {
  constexpr float kShortestTime = 1e-4F;
  const float stiffness = 2 / std::max(smooth_time, kShortestTime);
  const float x = stiffness * elapsed;
  // Approximates exp(-x) and stays between 0 and 1 however long the step.
  const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
  const float offset = current - goal;
  const float push = (velocity + stiffness * offset) * elapsed;
  velocity = (velocity - stiffness * push) * decay;
  const float result = goal + (offset + push) * decay;
  // False once the step has crossed the goal; the spring then stops there.
  if ((current < goal) != (result > goal)) return result;
  velocity = 0;
  return goal;
}

}  // namespace engine
