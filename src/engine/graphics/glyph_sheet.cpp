/*
 * Keeps letter coverage as one byte per pixel, row after row, and remembers the span of changed
 * rows until take_changed_rows() collects it.
 */
#include "engine/graphics/glyph_sheet.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

GlyphSheet::GlyphSheet(glm::ivec2 size)
    : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y), changed_rows_(0, size.y) {}

void GlyphSheet::write(glm::ivec2 at, glm::ivec2 block, const std::uint8_t* rows, int pitch) {
  if (at.x < 0 || at.y < 0 || at.x + block.x > size_.x || at.y + block.y > size_.y) {
    throw std::out_of_range("a glyph does not fit its sheet");
  }
  for (std::ptrdiff_t y = 0; y < block.y; ++y) {
    std::copy_n(rows + y * pitch, block.x, pixels_.begin() + (at.y + y) * size_.x + at.x);
  }
  changed_rows_ = {std::min(changed_rows_.first, at.y),
                   std::max(changed_rows_.second, at.y + block.y)};
  ++changes_;
}

void GlyphSheet::clear() {
  std::ranges::fill(pixels_, 0);
  changed_rows_ = {0, size_.y};
  ++changes_;
}

std::pair<int, int> GlyphSheet::take_changed_rows() {
  // Leaves an empty span whose first row lies past its end, so the next write sets both: on 256
  // rows {256, 0}, 12 rows written at 10 give {10, 22}.
  return std::exchange(changed_rows_, {size_.y, 0});
}

}  // namespace engine
