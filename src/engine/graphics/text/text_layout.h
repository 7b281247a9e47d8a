// Sets a text in a box: shapes it, wraps it, shrinks it if it may, and places every letter.
//
// The result is in the units of the box and does not depend on the screen. No letter is ever
// dropped: what does not fit runs over, and the layout says so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/text/fonts.h"

namespace engine {

enum class Align {
  top_left,
  top,
  top_right,
  left,
  center,
  right,
  bottom_left,
  bottom,
  bottom_right
};

struct TextStyle {
  float size = 32;     ///< The height of the em.
  float min_size = 0;  ///< Above 0, a text that does not fit shrinks as far as this.
  bool bold = false;
  Align align = Align::center;
  float line_spacing = 1;
  Writing writing = Writing::Latin;
  /// Without an area nothing wraps, and the text is aligned to that point.
  Rect box;

  bool operator==(const TextStyle& other) const = default;
};

/// A character that leaves ink. Spaces and line breaks have none.
struct Letter {
  Rect quad;
  int character = 0;  ///< Its index in the text without the markup.
  int line = 0;
  std::optional<Color> color;  ///< What the markup gives it.
  Face* face = nullptr;
  std::uint32_t glyph = 0;
  vec2 origin{0};  ///< On the baseline.
};

struct TextLayout {
  std::vector<Letter> letters;
  int character_count = 0;  ///< With spaces and line breaks, without the markup.
  int line_count = 0;
  float size = 0;    ///< After shrinking.
  bool fits = true;  ///< Inside the box, and no word had to be cut in two.
};

TextLayout lay_out_text(std::string_view text, const TextStyle& style, Fonts& fonts);

/// A layout that is made again only when its text or its style has changed.
class CachedLayout {
 public:
  const TextLayout& of(const std::string& text, const TextStyle& style, Fonts& fonts);

 private:
  std::string text_;
  std::optional<TextStyle> style_;
  TextLayout layout_;
};

}  // namespace engine
