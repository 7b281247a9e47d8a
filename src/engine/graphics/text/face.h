// One weight of one installed typeface: which glyphs spell a text, and what they look like.
//
// Measures are in ems and unhinted, so a text wraps the same way at every size and on every screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine {

class Face;

struct Glyph {
  Face* face = nullptr;
  std::uint32_t id = 0;
  int character = 0;  ///< The index of the first character that it stands for.
  float advance = 0;
  vec2 offset{0};  ///< Of its origin from the pen.
  Rect ink;        ///< From its origin. Empty for a space.
};

struct GlyphBitmap {
  glm::ivec2 size{0};
  glm::ivec2 top_left{0};              ///< In pixels from the glyph's origin, y upwards.
  std::vector<std::uint8_t> coverage;  ///< The top row first.
};

class Face {
 public:
  /// Throws std::runtime_error if it is not installed.
  Face(const std::string& family, bool is_bold);

  bool has(char32_t character) const;

  /// The glyphs of `count` characters of `text`, from `first` on.
  std::vector<Glyph> shape(std::u32string_view text, int first, int count);

  /// `shift` moves it to the right by a part of a pixel.
  GlyphBitmap rasterise(std::uint32_t glyph, float pixels_per_em, float shift);

 private:
  std::shared_ptr<FT_LibraryRec_> library_;
  std::shared_ptr<FT_FaceRec_> outlines_;
  std::shared_ptr<hb_font_t> shaper_;
};

}  // namespace engine
