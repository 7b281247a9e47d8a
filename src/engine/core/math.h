// Vectors, rotations and the few formulas that the whole game shares.
//
// Space is left-handed: x is right, y is up, z points away from the viewer. Angles are degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

/// Red, green, blue and opacity from 0 to 1, as a painter picks them (sRGB, not premultiplied).
using Color = glm::vec4;
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

struct Rect {
  vec2 min{0};
  vec2 max{0};

  vec2 size() const { return max - min; }
  vec2 center() const { return (min + max) / 2.0F; }
  bool contains(vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const Rect& other) const = default;
};

struct Ray {
  vec3 origin{0};
  vec3 direction{0, 0, 1};
};

constexpr float clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// The same angle from 0 up to 360.
float wrap_degrees(float degrees);

/// Turns about z first, then x, then y. Positive z is counter-clockwise on screen; positive x
/// looks down.
quat from_euler(vec3 degrees);

/// The inverse of from_euler, each angle from 0 up to 360.
vec3 to_euler(quat rotation);

/// One step of a critically damped spring that never passes `goal`. `velocity` is its memory.
float spring_towards(float current, float goal, float& velocity, float smooth_time, float elapsed);

}  // namespace engine
