// Base of the tests that look at pixels: a small off-screen window, and pictures made on the spot.
//
// kCamera shows one unit to a pixel, and points count from the middle of the screen with y upwards.
#pragma once

#include <webp/encode.h>

#include <functional>
#include <thread>

#include "device/gl_window.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/screen.h"
#include "support/stage_test.h"

using Rgb = glm::ivec3;

inline constexpr Rgb kDark{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kBright{255, 255, 255};

inline const std::string kCamera =
    "- {name: camera, Camera: {half_height: 50, layers: [Default]}}\n";

namespace glm {
inline void PrintTo(const ivec3& c, std::ostream* out) { *out << c.r << ' ' << c.g << ' ' << c.b; }
}  // namespace glm

MATCHER_P(IsAbout, wanted, "") {
  return glm::all(glm::lessThanEqual(glm::abs(arg - wanted), Rgb(4)));
}

/// A base of its own, because the context must outlive the stage.
struct OffScreen {
  static constexpr glm::ivec2 kSize{200, 100};
  device::GlWindow window{device::GlWindow::Place::OffScreen, kSize};
};

class DrawingTest : protected OffScreen, public StageTest {
 protected:
  DrawingTest() {
    engine::service<engine::Screen>().size = kSize;
    paint("white", [](int, int) { return glm::ivec4(255); });
  }

  /// Writes a picture of 100 by 100, so that a sprite's scale is its size. y counts from the top.
  void paint(const std::string& name, const std::function<glm::ivec4(int, int)>& pixel_at) {
    constexpr int kSide = 100;
    std::vector<glm::u8vec4> pixels;
    for (int i = 0; i < kSide * kSide; ++i) pixels.emplace_back(pixel_at(i % kSide, i / kSide));
    std::uint8_t* file = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(&pixels[0].r, kSide, kSide, kSide * 4, &file);
    files.write(name + ".webp", std::string(file, file + size));
    WebPFree(file);
  }

  /// Until nothing is got ready ahead any more, which takes no fixed number of frames.
  static void draw_until_settled() {
    renderer().draw();
    for (int i = 0; i < 100'000 && renderer().statistics().is_working_ahead; ++i) {
      renderer().draw();
      std::this_thread::yield();
    }
  }

  /// Red and green above, blue and white below.
  void paint_quarters() {
    paint("quarters", [](int x, int y) {
      return glm::ivec4(y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kBright), 255);
    });
  }

  static engine::Renderer& renderer() { return engine::service<engine::Renderer>(); }

  /// Draws the stage as it is now.
  static Rgb seen_at(int x, int y) {
    const engine::Bitmap shot = renderer().capture();
    return shot.at(shot.size.x / 2 + x, shot.size.y / 2 - 1 - y);
  }
};
