// Draws a laid-out text as sharply as the screen allows.
//
// Upright text at its natural scale is rasterised for its exact size and set on the pixel grid. Any
// other takes the nearest of a few sizes, so that a scale can be animated without new glyphs in
// every frame.
#pragma once

#include "engine/graphics/text/text_layout.h"

namespace engine {

class Painter;

struct Ink {
  Color color = kWhite;  ///< Markup replaces it, but for its alpha.
  Color tint = kWhite;   ///< Multiplies every letter.
  bool shows_markup = true;
  vec2 offset{0};
  float dissolve = 0;
  int characters = 0;  ///< How many of the text's are drawn.
};

/// The painter is set to `to_world`.
void draw_text(Painter& painter, const mat4& to_world, const TextLayout& layout, const Ink& ink);

}  // namespace engine
