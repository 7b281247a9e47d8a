// Chance that depends on its seed alone, and is the same with every compiler and library, so that
// a seed and a script replay a whole game.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// Uniform from `first` up to, but not including, `end`. An empty range gives `first`.
  int integer(int first, int end);
  float real(float low, float high);
  vec2 in_unit_circle();

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

}  // namespace engine
