// What the text of the interface and the text in the world have in common: the words, how they are
// set, and how they are drawn. Every field is plain data; the layout follows when it is asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/material.h"
#include "engine/graphics/text/text_layout.h"

namespace engine {

class Painter;

class Lettering {
 public:
  static constexpr int kAllCharacters = -1;

  std::string text;    ///< UTF-8, with <color=#rrggbb>...</color>.
  float size = 32;     ///< The height of the em, in the object's own units.
  float min_size = 0;  ///< Above 0, a text that does not fit shrinks as far as this.
  bool bold = false;
  Align align = Align::center;
  float line_spacing = 1;
  std::optional<Writing> writing;  ///< That of the game's language unless set.
  Color shadow{0};
  vec2 shadow_offset{0.04F, -0.06F};  ///< In ems.
  /// Its colour multiplies the text's, and its noise factor dissolves it.
  Material material;
  int visible_characters = kAllCharacters;  ///< Not counting the markup.

  /// In the object's own space.
  const TextLayout& layout() const;
  /// Another text in the same box, at the size at which this one is shown.
  TextLayout lay_out(std::string_view other) const;
  bool fits() const { return layout().fits; }

 protected:
  ~Lettering() = default;

  /// Without an area, the text does not wrap and is aligned to that point.
  virtual Rect box() const = 0;

  void describe_lettering(Fields& fields);
  /// The painter is set to `to_world`. Markup replaces `color` but for its alpha; `tint` multiplies
  /// everything.
  void draw_letters(Painter& painter, const mat4& to_world, Color color, Color tint) const;

 private:
  TextStyle style() const;

  mutable CachedLayout layout_;
};

}  // namespace engine
