/*
 * Packs glyph bitmaps into rows on one shared sheet, left to right and top to bottom. A lookup
 * that misses rasterises the glyph, reserves a block, writes the pixels and records where they
 * went.
 */
#include "engine/graphics/text/glyph_cache.h"

#include <algorithm>

#include "engine/graphics/text/face.h"

namespace engine {
namespace {

constexpr int kSheetSide = 2048;
// Clear pixels that are drawn around a glyph, so that its edge stays smooth when it is scaled.
constexpr int kMargin = 1;

}  // namespace

const GlyphCache::Entry& GlyphCache::find(Face& face, std::uint32_t glyph, float pixels_per_em,
                                          int phase) {
  const std::tuple key{&face, glyph, pixels_per_em, phase};
  if (const auto known = entries_.find(key); known != entries_.end()) return known->second;

  const GlyphBitmap bitmap =
      face.rasterise(glyph, pixels_per_em, static_cast<float>(phase) / kPhases);
  const glm::ivec2 block = bitmap.size + 2 * kMargin;
  // A 10 by 12 glyph gets a block of 12 by 14 with its margin, and 13 by 15 is reserved so that
  // neighbours stay apart.
  const glm::ivec2 at = reserve(block + kMargin);
  sheet_->write(at + kMargin, bitmap.size, bitmap.coverage.data(), bitmap.size.x);

  const vec2 corner(bitmap.top_left.x - kMargin, bitmap.top_left.y + kMargin - block.y);
  // Stored only now, because reserve may have emptied the map.
  return entries_[key] = {sheet_,
                          {corner, corner + vec2(block)},
                          {vec2(at) / vec2(kSheetSide), vec2(at + block) / vec2(kSheetSide)}};
}

glm::ivec2 GlyphCache::reserve(glm::ivec2 block) {
  if (cursor_.x + block.x > kSheetSide) {
    cursor_ = {0, cursor_.y + row_height_};
    row_height_ = 0;
  }
  if (!sheet_ || cursor_.y + block.y > kSheetSide) {
    sheet_ = std::make_shared<GlyphSheet>(glm::ivec2(kSheetSide));
    // The entries' positions hold for the old sheet, so none may be found again.
    entries_.clear();
    cursor_ = {0, 0};
    row_height_ = 0;
  }
  const glm::ivec2 at = cursor_;
  cursor_.x += block.x;
  row_height_ = std::max(row_height_, block.y);
  return at;
}

}  // namespace engine
