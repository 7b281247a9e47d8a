// How one renderer's surfaces differ from what its model or font says.
//
// It is a plain value: every renderer owns its copy, so a change never shows anywhere else. The
// parameters can be reached as fields or by their names; an unknown name throws.
#pragma once

#include <string_view>

#include "engine/graphics/sprite.h"

namespace engine {

class Fields;

struct Material {
  Color color = kWhite;     ///< "_Color": multiplies. An alpha below 1 lets what is behind through.
  Color emission = kBlack;  ///< "_EmissionColor": the light that it gives off...
  bool emits = true;        ///< "_EMISSION": ...while this keyword is on.
  float noise_factor = 0;   ///< "_NoiseFactor": from whole at 0 to dissolved at 1.
  bool is_lit = true;       ///< False for a display, which shows its picture as it is.

  /// Replaces the model's own. It repeats; scale and offset count from its bottom left corner.
  Sprite texture;
  vec2 texture_scale{1};
  vec2 texture_offset{0};

  void set_color(std::string_view name, Color value);
  void set_float(std::string_view name, float value);
  void set_keyword(std::string_view name, bool is_on);

  void describe(Fields& fields);
};

}  // namespace engine
