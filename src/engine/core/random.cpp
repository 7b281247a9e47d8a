/*
 * Draws integers, reals and points from one 64-bit state that next advances. The number and order
 * of calls therefore shape all later results: in_unit_circle takes two draws, and integer takes
 * none for an empty range.
 */
#include "engine/core/random.h"

#include <cmath>
#include <numbers>

namespace engine {

int Random::integer(int first, int end) {
  if (end <= first) return first;
  // Widened first, because end - first can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{end} - first);
  return static_cast<int>(first + static_cast<std::int64_t>(next() % span));
}

float Random::real(float low, float high) {
  constexpr int kFloatBits = 24;
  const float unit = std::ldexp(static_cast<float>(next() >> (64 - kFloatBits)), -kFloatBits);
  return low + (high - low) * unit;
}

vec2 Random::in_unit_circle() {
  const float angle = real(0, 2 * std::numbers::pi_v<float>);
  // The square root spreads points evenly by area; without it they would crowd the centre.
  return std::sqrt(real(0, 1)) * vec2(std::cos(angle), std::sin(angle));
}

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t Random::next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace engine
