/*
 * Turns a finished layout into textured quads. A raster is chosen first, giving the pixels per
 * unit at which glyphs are drawn and, for upright text, where its origin falls on the screen. Each
 * letter is then scaled into raster pixels, looked up in the shared glyph cache and divided back
 * into the text's own units. Quads gather in a batch that goes to the painter when the sheet
 * changes and at the end.
 */
#include "engine/graphics/text/draw_text.h"

#include <cmath>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/text/glyph_cache.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr float kSizesPerOctave = 4;
constexpr float kTolerance = 1e-3F;
constexpr float kMinPixelsPerEm = 1;
// A model's text is seen at a slant, where spare resolution keeps it from blurring.
constexpr float kPerspectiveOversampling = 1.4F;

struct Raster {
  float pixels_per_unit = 1;
  std::optional<vec2> grid_origin;  ///< On the screen, if the text lies on the pixel grid.
};

float nearest_step(float scale) {
  // Rounds on a logarithmic scale, four steps to a doubling: 1.3 has a log2 of 0.379, times 4 is
  // 1.51, which rounds to 2 and gives 2^0.5, about 1.41.
  return std::exp2(std::round(std::log2(scale) * kSizesPerOctave) / kSizesPerOctave);
}

Raster choose_raster(const Painter& painter, const mat4& to_world, float size) {
  const Camera& camera = painter.camera();
  const float shown = painter.pixels_per_unit();
  const float largest = GlyphCache::kMaxPixelsPerEm / size;
  if (camera.projection == Camera::Projection::perspective) {
    return {std::min(nearest_step(shown * kPerspectiveOversampling), largest)};
  }

  const float natural = camera.pixel_rect().size().y / camera.view_size().y;
  const bool is_natural = glm::distance(vec2(to_world[0]), vec2(1, 0)) < kTolerance &&
                          glm::distance(vec2(to_world[1]), vec2(0, 1)) < kTolerance;
  if (is_natural && natural <= largest) return {natural, camera.world_to_screen(to_world[3])};
  return {std::min(natural * nearest_step(shown / natural), largest)};
}

/// Moves `origin`, in pixels of the raster, back to the grid; the phase makes up the difference.
int snap_to_grid(vec2& origin, vec2 grid_origin) {
  const vec2 on_screen = origin + grid_origin;
  // Counts in thirds of a pixel: 10.4 becomes 31 parts, hence column 10 and phase 1, while 10.9
  // becomes 33, column 11 and phase 0.
  const float parts = std::round(on_screen.x * GlyphCache::kPhases);
  const float column = std::floor(parts / GlyphCache::kPhases);
  origin = vec2(column, std::round(on_screen.y)) - grid_origin;
  return static_cast<int>(parts - column * GlyphCache::kPhases);
}

Color color_of(const Letter& letter, const Ink& ink) {
  const bool is_marked = letter.color && ink.shows_markup;
  return ink.tint * (is_marked ? *letter.color * Color(1, 1, 1, ink.color.a) : ink.color);
}

}  // namespace

void draw_text(Painter& painter, const mat4& to_world, const TextLayout& layout, const Ink& ink) {
  if (ink.color.a <= 0 || ink.tint.a <= 0 || ink.dissolve >= 1) return;
  const Raster raster = choose_raster(painter, to_world, layout.size);
  const float scale = raster.pixels_per_unit;
  if (!(scale * layout.size >= kMinPixelsPerEm)) return;  // Also if the space has collapsed.

  auto& cache = service<GlyphCache>();
  Paint paint{.effect = ink.dissolve > 0 ? Paint::Effect::dissolve : Paint::Effect::none,
              .amount = ink.dissolve};
  std::vector<Quad> quads;
  const auto flush = [&] {
    if (!quads.empty()) painter.draw(paint, quads);
    quads.clear();
  };

  for (const Letter& letter : layout.letters) {
    // Stops at the first hidden letter, which relies on the layout keeping letters in text order.
    if (letter.character >= ink.characters) break;
    vec2 origin = (letter.origin + ink.offset) * scale;
    const int phase = raster.grid_origin ? snap_to_grid(origin, *raster.grid_origin) : 0;
    const auto& glyph = cache.find(*letter.face, letter.glyph, layout.size * scale, phase);
    if (glyph.sheet != paint.glyphs) {
      // A paint names one sheet, and the cache may start a new one in mid-text, so quads waiting
      // for the old sheet go out before it is replaced.
      flush();
      paint.glyphs = glyph.sheet;
    }
    quads.push_back({{(origin + glyph.pixels.min) / scale, (origin + glyph.pixels.max) / scale},
                     glyph.uv,
                     color_of(letter, ink)});
  }
  flush();
}

}  // namespace engine
