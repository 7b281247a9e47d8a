// Pixels in ordinary memory, and the picture files that they come from and go to.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Bitmap {
  glm::ivec2 size{0};
  /// Red, green, blue and alpha, premultiplied; rows from the top down.
  std::vector<std::uint8_t> bytes;

  /// Each channel from 0 to 255; y counts from the top.
  glm::ivec4 at(int x, int y) const;
  /// Half as wide and high, but at least one pixel.
  Bitmap halved() const;
};

/// WebP, PNG or JPEG; nothing if the bytes are none of these. Safe on any thread.
std::optional<Bitmap> decode_picture(std::string_view file_bytes);

/// Larger pictures are shown whole, and are shrunk only in a small window: they get no smaller
/// copies.
constexpr int kLargestWithCopies = 1024 * 1024;

/// A picture and, unless it is larger than that, its smaller copies down to one pixel. None at all
/// of a faulty file.
std::vector<Bitmap> decode_levels(std::string_view file_bytes);

/// Runs `decode` on a thread of its own, which gives way to the threads that draw the frame.
std::future<std::vector<Bitmap>> decode_aside(std::function<std::vector<Bitmap>()> decode);

/// False, with a logged error, if the file cannot be written.
bool save_png(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
