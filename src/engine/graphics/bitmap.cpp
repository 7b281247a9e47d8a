/*
 * Decodes picture files held in memory into premultiplied bitmaps, makes their smaller copies and
 * writes bitmaps out as PNG. decode_picture chooses a decoder by the first bytes, and
 * decode_levels builds a chain of halves from its result. decode_aside runs such work on a thread
 * of low priority. A picture that cannot be decoded comes back as an empty optional or an empty
 * list.
 */
#include "engine/graphics/bitmap.h"

#include <SDL_image.h>
#include <sys/resource.h>
#include <unistd.h>
#include <webp/decode.h>

#include <memory>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kLongestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Bitmap> blank(int width, int height) {
  // Checked before anything is allocated, since the sides come from the file. At the limit a
  // picture takes 8192 * 8192 * 4 bytes, or 256 MiB.
  if (width > kLongestSide || height > kLongestSide) return {};
  return Bitmap{{width, height},
                std::vector<std::uint8_t>(std::size_t{kChannels} * width * height)};
}

std::optional<Bitmap> decode_webp(std::string_view file) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(file.data());
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) return {};
  if (WebPGetFeatures(data, file.size(), &config.input) != VP8_STATUS_OK) return {};
  std::optional<Bitmap> bitmap = blank(config.input.width, config.input.height);
  if (!bitmap) return {};

  config.options.use_threads = 1;
  // The lower-case rgb stands for premultiplied colour, so no pass over the pixels is needed
  // afterwards.
  config.output.colorspace = MODE_rgbA;
  // The decoder writes straight into the bitmap's bytes, which must keep their size and place
  // until WebPDecode returns. The library then owns no output buffer that would have to be freed.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {bitmap->bytes.data(), bitmap->size.x * kChannels, bitmap->bytes.size()};
  if (WebPDecode(data, file.size(), &config) != VP8_STATUS_OK) return {};
  return bitmap;
}

/// The library sets itself up on first use, without a lock of its own.
void set_up_image_library() {
  // A static local is initialised once, and other threads wait for it, which supplies the missing
  // lock.
  [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
}

std::optional<Bitmap> decode_png_or_jpeg(std::string_view file) {
  set_up_image_library();
  // The stream reads from the caller's bytes without copying them; the final 1 makes the loader
  // close it, on failure too.
  const Surface read(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                     SDL_FreeSurface);
  if (!read) return {};
  const Surface rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0),
                     SDL_FreeSurface);
  std::optional<Bitmap> bitmap = rgba ? blank(rgba->w, rgba->h) : std::nullopt;
  if (!bitmap) return {};

  const auto* from = static_cast<const std::uint8_t*>(rgba->pixels);
  for (std::size_t i = 0; i < bitmap->bytes.size(); i += kChannels) {
    const int alpha = bitmap->bytes[i + 3] = from[i + 3];
    // Premultiplies, rounding down: 200 at alpha 128 becomes 25600 / 255 = 100.
    for (std::size_t c = i; c < i + 3; ++c) bitmap->bytes[c] = from[c] * alpha / 255;
  }
  return bitmap;
}

}  // namespace

glm::ivec4 Bitmap::at(int x, int y) const {
  const std::uint8_t* pixel = &bytes.at((static_cast<std::size_t>(y) * size.x + x) * kChannels);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Bitmap Bitmap::halved() const {
  Bitmap half = *blank(std::max(size.x / 2, 1), std::max(size.y / 2, 1));
  const std::ptrdiff_t row = std::ptrdiff_t{kChannels} * size.x;
  // A side of one pixel has no neighbour, so the offset is 0 and the same pixel is counted twice.
  const std::ptrdiff_t right = size.x > 1 ? kChannels : 0;
  const std::ptrdiff_t down = size.y > 1 ? row : 0;
  std::uint8_t* to = half.bytes.data();
  for (std::ptrdiff_t y = 0; y < half.size.y; ++y) {
    const std::uint8_t* from = bytes.data() + 2 * y * row;
    // With the four steps of the inner loop this moves two source pixels for each one written. An
    // odd last column is skipped: a width of 5 gives 2, from columns 0 to 3.
    for (int x = 0; x < half.size.x; ++x, from += kChannels) {
      for (int c = 0; c < kChannels; ++c, ++from) {
        *to++ = (from[0] + from[right] + from[down] + from[down + right] + 2) / 4;
      }
    }
  }
  return half;
}

std::optional<Bitmap> decode_picture(std::string_view file_bytes) {
  return file_bytes.starts_with("RIFF") ? decode_webp(file_bytes) : decode_png_or_jpeg(file_bytes);
}

// Without a graphics card, the driver takes a tenth of a second over the first copies that it
// makes.
std::vector<Bitmap> decode_levels(std::string_view file_bytes) {
  std::optional<Bitmap> picture = decode_picture(file_bytes);
  std::vector<Bitmap> levels;
  if (!picture) return levels;
  // Read before the picture is moved from. The area decides, not the sides: 2048 by 512 still gets
  // copies.
  const bool gets_copies = picture->size.x * picture->size.y <= kLargestWithCopies;
  levels.push_back(std::move(*picture));
  while (gets_copies && levels.back().size != glm::ivec2(1))
    levels.push_back(levels.back().halved());
  return levels;
}

// Pictures are decoded on the same cores on which the driver's threads draw the frame, and those
// come first. A frame that waits for a picture leaves those threads idle, so it waits no longer.
std::future<std::vector<Bitmap>> decode_aside(std::function<std::vector<Bitmap>()> decode) {
  // The future's destructor waits for the thread, so dropping it early blocks until decode is
  // done.
  return std::async(std::launch::async, [decode = std::move(decode)] {
    constexpr int kNiceness = 10;
    // Linux applies this to the one thread whose id is given, not to the whole process.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
    return decode();
  });
}

bool save_png(const Bitmap& bitmap, const std::string& path) {
  set_up_image_library();
  // The surface borrows the bitmap's bytes and does not free them; SDL asks for a mutable pointer,
  // hence the cast.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                            const_cast<std::uint8_t*>(bitmap.bytes.data()), bitmap.size.x,
                            bitmap.size.y, 32, bitmap.size.x * kChannels, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
  log_error("{} cannot be written: {}", path, SDL_GetError());
  return false;
}

}  // namespace engine
