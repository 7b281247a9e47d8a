// A single-channel picture that is filled while the game runs: the coverage of letters.
//
// It lives in ordinary memory, and the renderer copies over the rows that changed. Hold it in a
// shared_ptr; its texture goes when it does.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class GlyphSheet {
 public:
  /// All transparent at first.
  explicit GlyphSheet(glm::ivec2 size);

  glm::ivec2 size() const { return size_; }
  /// Rows from the top down.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  /// Copies a block whose rows are `pitch` bytes apart. It must fit; `at` is its top left corner.
  void write(glm::ivec2 at, glm::ivec2 block, const std::uint8_t* rows, int pitch);
  void clear();

  /// For the renderer: the first and the end of the rows changed since the last call.
  std::pair<int, int> take_changed_rows();
  /// Grows with each change, so that a picture of the sheet can tell whether it is out of date.
  std::uint64_t changes() const { return changes_; }

 private:
  glm::ivec2 size_;
  std::vector<std::uint8_t> pixels_;
  std::pair<int, int> changed_rows_;
  std::uint64_t changes_ = 0;
};

}  // namespace engine
