/*
 * Turns quads and models into notes in a DrawList: vertices in the clip space of the whole screen,
 * and runs or meshes with the pixels they may touch. The constructor and set_transform() prepare
 * the matrices, set_clip() the scissor, and both forms of draw() use what was set last. The list
 * must already have a view when a Painter is made, since its projection is stored in the newest
 * one and later notes refer to it.
 */
#include "engine/graphics/painter.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/model_file.h"

namespace engine {
namespace {

/// Fainter than this changes no pixel.
constexpr float kFaintest = 0.5F / 255;
/// From this many texels to a pixel, a picture shimmers unless smaller copies of it are used.
constexpr float kShrunk = 1.9F;

/// Finds the pixels that points in clip space enclose.
class Extent {
 public:
  explicit Extent(vec2 screen) : screen_(screen) {}

  void add(const vec4& point) {
    if (point.w <= 0) {  // Behind the eye: its triangles may reach anywhere.
      // The whole screen, in clip space. Later points can only widen it, and draw() cuts the
      // result back.
      rect_ = {-vec2(1), vec2(1)};
      return;
    }
    rect_ = {glm::min(rect_.min, vec2(point) / point.w),
             glm::max(rect_.max, vec2(point) / point.w)};
  }

  /// Those whose centres lie within, and `margin` more.
  Rect pixels(float margin = 0) const {
    // Rounding an edge decides by pixel centres: a left edge at 10.4 becomes 10 and keeps the
    // pixel centred on 10.5, while one at 10.6 becomes 11 and leaves it out.
    return {glm::round((rect_.min + 1.0F) / 2.0F * screen_) - margin,
            glm::round((rect_.max + 1.0F) / 2.0F * screen_) + margin};
  }

 private:
  static constexpr float kFar = 1e9F;

  vec2 screen_;
  // Begins inside out, so that the first point sets both corners.
  Rect rect_{vec2(kFar), vec2(-kFar)};
};

/// From a camera's own clip space to that of the whole screen.
mat4 placement(const Rect& pixels, vec2 screen) {
  // For the left half of a screen 1000 wide, the centre 250 gives a shift of -0.5 and the size a
  // scale of 0.5, so -1 to 1 lands on -1 to 0.
  return glm::scale(glm::translate(mat4(1), vec3(pixels.center() / screen * 2.0F - 1.0F, 0)),
                    vec3(pixels.size() / screen, 1));
}

Fill fill_of(const Paint& paint) {
  // A blur that shapes the mask falls through, and is filled as its letters, picture or plain
  // colour.
  if (paint.effect == Paint::Effect::blur && paint.mask != Paint::Mask::shape) return Fill::blur;
  return paint.glyphs ? Fill::glyphs : paint.sprite ? Fill::picture : Fill::plain;
}

/// Whether it hides what is behind it, wherever its quads' colours do.
bool is_solid(const Paint& paint) {
  if (paint.is_additive || paint.mask != Paint::Mask::none) return false;
  if (paint.effect == Paint::Effect::blur) return true;
  return paint.effect == Paint::Effect::none && !paint.glyphs &&
         (!paint.sprite || paint.sprite.is_opaque());
}

// With these four at zero, neither axis of a quad leans into the other and w is the same all over
// it, so it stays an upright rectangle. A quarter turn fails the test too.
bool keeps_upright(const mat4& to_clip) {
  return to_clip[0].y == 0 && to_clip[1].x == 0 && to_clip[0].w == 0 && to_clip[1].w == 0;
}

}  // namespace

Painter::Painter(const Camera& camera, DrawList& list)
    : camera_(camera),
      list_(list),
      pixels_(overlap(camera.pixel_rect(), {{0, 0}, list.screen})),
      view_(camera.view_matrix()),
      projection_(placement(camera.pixel_rect(), list.screen) * camera.projection_matrix()),
      scissor_(pixels_) {
  list.views.back().projection = projection_;
  set_transform(mat4(1));
}

void Painter::set_transform(const mat4& to_world) {
  to_view_ = view_ * to_world;
  to_clip_ = projection_ * to_view_;
}

float Painter::pixels_per_unit() const {
  // The near plane keeps the divisor above zero when the origin is beside or behind the eye.
  const float distance = std::max(to_clip_[3].w, camera_.near_plane);
  // Clip space is 2 high, hence half the screen: with a scale of 0.002, a divisor of 1 and 500
  // pixels, a unit is half a pixel high.
  return glm::length(vec3(to_view_[1])) * projection_[1].y / distance * list_.screen.y / 2;
}

void Painter::set_clip(const std::optional<Rect>& world) {
  clip_ = world;
  // Starting again from the camera's pixels makes a new clip replace the last one, not narrow it.
  scissor_ = pixels_;
  if (!world) return;
  scissor_ = overlap(pixels_, {glm::round(camera_.world_to_screen({world->min, 0})),
                               glm::round(camera_.world_to_screen({world->max, 0}))});
}

void Painter::draw(const Paint& paint, std::span<const Quad> quads) {
  Run run{.fill = fill_of(paint),
          .paint = paint,
          .view = static_cast<int>(list_.views.size()) - 1,
          .first_vertex = static_cast<int>(list_.vertices.size()),
          .scissor = scissor_,
          .is_opaque = is_solid(paint)};
  if (run.fill != Fill::picture) run.paint.sprite = {};
  const bool crumbles =
      paint.effect == Paint::Effect::smoke || paint.effect == Paint::Effect::dissolve;
  // Must return before vertices are added, or they would belong to no run.
  if (crumbles && paint.amount >= 1) return;
  if (!crumbles || paint.amount <= 0) run.paint.effect = Paint::Effect::none;

  Extent extent(list_.screen);
  vec2 texels(0);
  vec2 units(0);
  for (const Quad& quad : quads) {
    vec4 bottom = premultiplied(quad.color);
    vec4 top = premultiplied(quad.top_color.value_or(quad.color));
    // Tested before additive quads lose their alpha below, which would otherwise drop them all.
    if (std::max(bottom.a, top.a) < kFaintest) continue;
    run.is_opaque = run.is_opaque && std::min(bottom.a, top.a) >= 1;
    // The colours are premultiplied, so an alpha of 0 adds their light and covers nothing.
    if (paint.is_additive) bottom.a = top.a = 0;
    texels += glm::abs(quad.uv.size()) * run.paint.sprite.size();
    units += glm::abs(quad.rect.size());

    for (const vec2 corner : kQuadCorners) {
      const vec4 position = to_clip_ * vec4(glm::mix(quad.rect.min, quad.rect.max, corner), 0, 1);
      extent.add(position);
      list_.vertices.push_back({position,
                                glm::mix(quad.uv.min, quad.uv.max, vec2(corner.x, 1 - corner.y)),
                                corner.y > 0 ? top : bottom});
    }
  }
  run.vertex_count = static_cast<int>(list_.vertices.size()) - run.first_vertex;
  run.bounds = overlap(extent.pixels(), scissor_);
  // Several quads may leave gaps, and a tilted one does not fill its bounds.
  run.is_cover = run.is_opaque && quads.size() == 1 && keeps_upright(to_clip_);
  // A picture 400 texels high on 100 units at 2 pixels each counts as shrunk, as 400 exceeds 1.9 *
  // 200 = 380.
  run.is_shrunk = texels.y > kShrunk * units.y * pixels_per_unit();

  View& view = list_.views.back();
  if (paint.mask == Paint::Mask::shape) {
    view.mask_shapes.push_back(std::move(run));
  } else if (camera_.projection == Camera::Projection::orthographic || paint.is_on_top ||
             run.fill == Fill::blur) {
    list_.runs.push_back(std::move(run));
  } else {
    // Under perspective, what is neither on top nor a blur is kept with the view, whose bounds
    // grow to hold it.
    view.bounds = enclosure(view.bounds, run.bounds);
    view.runs_in_depth.push_back(std::move(run));
  }
}

void Painter::draw(const Mesh& mesh, const Material& material, Color highlight) {
  if (camera_.projection != Camera::Projection::perspective || material.color.a < kFaintest) return;
  const Shape& shape = mesh.shape();
  if (shape.surfaces.empty()) return;

  Extent extent(list_.screen);
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of the number choose low or high for x, y and z: corner 5 is high, low, high.
    const vec3 side(corner & 1, (corner >> 1) & 1, corner >> 2);
    extent.add(to_clip_ * vec4(glm::mix(shape.low, shape.high, side), 1));
  }
  const Rect bounds = overlap(extent.pixels(1), pixels_);
  if (area(bounds) == 0) return;

  View& view = list_.views.back();
  view.bounds = enclosure(view.bounds, bounds);
  // The shape is kept by address, so it must stay in memory for as long as the list is used.
  view.meshes.push_back({&shape, material, highlight, to_view_, bounds});
}

}  // namespace engine
