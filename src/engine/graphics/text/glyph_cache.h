// The glyphs that have been drawn lately, each rasterised once for its size in pixels.
//
// They are packed on one sheet. When that is full a new one takes its place, and what is still on
// screen moves over as it is drawn; whoever holds the old sheet can go on using it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/math.h"
#include "engine/graphics/glyph_sheet.h"

namespace engine {

class Face;

class GlyphCache {
 public:
  /// Larger letters are magnified.
  static constexpr float kMaxPixelsPerEm = 320;
  /// A glyph can start at this many places within a pixel, which keeps small text evenly spaced.
  static constexpr int kPhases = 3;

  struct Entry {
    std::shared_ptr<GlyphSheet> sheet;
    Rect pixels;  ///< From the glyph's origin, y upwards.
    Rect uv;
  };

  /// Good until the next call.
  const Entry& find(Face& face, std::uint32_t glyph, float pixels_per_em, int phase);

 private:
  /// The top left corner of a free block.
  glm::ivec2 reserve(glm::ivec2 block);

  std::map<std::tuple<const Face*, std::uint32_t, float, int>, Entry> entries_;
  std::shared_ptr<GlyphSheet> sheet_;
  glm::ivec2 cursor_{0};
  int row_height_ = 0;
};

}  // namespace engine
