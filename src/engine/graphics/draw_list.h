// One frame's drawing, written down before any of it is done: painters write it, and the
// compositor reads it.
//
// Everything in it is relative to the whole screen, whatever its camera, so the same list can be
// drawn at any resolution. Rectangles are in whole screen pixels. Nothing here touches OpenGL.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/paint.h"

namespace engine {

Rect overlap(const Rect& a, const Rect& b);
/// The smallest rectangle around both; an empty one adds nothing.
Rect enclosure(const Rect& a, const Rect& b);
/// 0 if it is empty or inside out.
float area(const Rect& rect);

inline vec4 premultiplied(Color color) {
  color = glm::clamp(color, 0.0F, 1.0F);
  return {vec3(color) * color.a, color.a};
}

/// The two triangles of a quad, from (0, 0) at its bottom left.
inline constexpr std::array<vec2, 6> kQuadCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};

struct Vertex {
  vec4 position;  ///< In clip space.
  vec2 uv;
  vec4 color;  ///< Premultiplied; light that is only added has alpha 0.
};

/// Where the pixels of a run come from.
enum class Fill { plain, picture, glyphs, blur, models, vignette, masked_fade };

/// Triangles that one call can draw.
struct Run {
  Fill fill = Fill::plain;
  Paint paint;
  int view = 0;  ///< The camera that it belongs to.
  int first_vertex = 0;
  int vertex_count = 0;
  Rect scissor;
  Rect bounds;             ///< Within the scissor.
  bool is_opaque = false;  ///< It needs no blending...
  bool is_cover = false;   ///< ...and it also fills its bounds.
  bool is_shrunk = false;  ///< Its picture is shown at well below its size.
  float filled = 0;        ///< Of visible_runs(): the areas of the bounds of all that it joins.
};

struct MeshDraw {
  const Shape* shape;
  Material material;
  Color highlight;
  mat4 to_view;
  Rect bounds;
};

/// What one camera draws aside, before its runs can use it.
struct View {
  std::vector<Run> mask_shapes;

  // Of a perspective camera: all that takes part in the depth test.
  mat4 projection{1};
  std::vector<MeshDraw> meshes;
  std::vector<Run> runs_in_depth;
  Rect bounds;
};

class DrawList {
 public:
  /// Starts afresh, for a screen of this size.
  void clear(vec2 size);
  /// Of a camera that shows these pixels of the screen; what is drawn next belongs to it.
  void begin_view(const Rect& pixels, const std::optional<Color>& clear_color);
  /// Shows the latest view's models, behind all that was drawn into it.
  void show_models();
  /// Adds a run of the latest view that fills its pixels.
  Run& fill(Fill fill, Color color);

  /// The runs before `end` without what cannot be seen, and joined where possible.
  std::vector<Run> visible_runs(std::size_t end) const;

  // Equal for equal drawing, so that what was drawn aside can be kept from frame to frame.
  std::size_t fingerprint(std::span<const Run> some) const;
  /// What a fingerprint may leave out.
  struct Leaving {
    bool specks = false;
    bool what_blurs_show = false;
  };
  /// Of each run together with all before it.
  std::vector<std::size_t> fingerprints(std::span<const Run> some, Leaving out) const;
  std::vector<std::size_t> fingerprints(std::span<const Run> some) const {
    return fingerprints(some, Leaving{});
  }
  /// Of what a blur shows: where specks are does not count.
  std::size_t fingerprint_behind_blur(std::span<const Run> some) const;
  std::size_t fingerprint_of_models(const View& view) const;

  /// The index of the run that this one of visible_runs() begins with.
  std::size_t index_of(const Run& run) const;

  vec2 screen{0};
  std::vector<Vertex> vertices;
  std::vector<View> views;
  std::vector<Run> runs;

 private:
  Run fill_rect(Fill fill, const Rect& pixels, Color color);

  Rect view_pixels_;
  std::ptrdiff_t behind_models_ = 0;  ///< Where the latest view's models go among the runs.
};

}  // namespace engine
