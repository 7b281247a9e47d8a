// How a painter's quads are filled: with a colour, a picture or letters, and with what effect.
#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/glyph_sheet.h"
#include "engine/graphics/sprite.h"

namespace engine {

struct Quad {
  Rect rect;
  /// The part of the picture, from 0 to 1 with y downwards: `min` is shown at the rect's top left.
  Rect uv{{0, 0}, {1, 1}};
  Color color = kWhite;            ///< Multiplies the picture.
  std::optional<Color> top_color;  ///< Makes a gradient, with `color` at the bottom.
};

struct Paint {
  enum class Effect {
    none,
    blur,      ///< In place of a picture, all that has been drawn so far, blurred.
    smoke,     ///< The picture curls away as smoke.
    dissolve,  ///< The picture crumbles away.
  };

  /// Each camera has one soft mask, made of all its shapes, wherever they come in the order.
  enum class Mask {
    none,
    shape,    ///< Not seen: its opacity is added to the mask.
    inside,   ///< Seen only within the shapes.
    outside,  ///< The shapes cut holes in it.
  };

  // With neither of these, the quads are plain colour.
  Sprite sprite;
  std::shared_ptr<GlyphSheet> glyphs;

  Effect effect = Effect::none;
  float amount = 0;  ///< Of smoke and dissolve: from whole at 0 to gone at 1.
  Mask mask = Mask::none;
  bool is_additive = false;  ///< Adds light instead of covering.
  bool is_on_top = false;    ///< Under a perspective camera: no model hides it.
  /// One of many small things that move all the time. A blur over them does not follow them: it
  /// spreads each over so many pixels that it is lost.
  bool is_speck = false;
};

}  // namespace engine
