// What drawables draw with: rectangles in their own space, filled as a Paint says.
//
// A painter only takes notes. The renderer later drops what is hidden, joins what can be drawn at
// once, and fetches the pictures, so a drawable needs no care for any of that.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/graphics/glyph_sheet.h"
#include "engine/graphics/sprite.h"

namespace engine {

class Camera;
class DrawList;
class Mesh;
struct Material;

struct Quad {
  Rect rect;
  /// The part of the picture, from 0 to 1 with y downwards: `min` is shown at the rect's top left.
  Rect uv{{0, 0}, {1, 1}};
  Color color = kWhite;            ///< Multiplies the picture.
  std::optional<Color> top_color;  ///< Makes a gradient, with `color` at the bottom.
};

struct Paint {
  enum class Effect {
    none,
    blur,      ///< In place of a picture, all that has been drawn so far, blurred.
    smoke,     ///< The picture curls away as smoke.
    dissolve,  ///< The picture crumbles away.
  };

  /// Each camera has one soft mask, made of all its shapes, wherever they come in the order.
  enum class Mask {
    none,
    shape,    ///< Not seen: its opacity is added to the mask.
    inside,   ///< Seen only within the shapes.
    outside,  ///< The shapes cut holes in it.
  };

  // With neither of these, the quads are plain colour.
  Sprite sprite;
  std::shared_ptr<GlyphSheet> glyphs;

  Effect effect = Effect::none;
  float amount = 0;  ///< Of smoke and dissolve: from whole at 0 to gone at 1.
  Mask mask = Mask::none;
  bool is_additive = false;  ///< Adds light instead of covering.
  bool is_on_top = false;    ///< Under a perspective camera: no model hides it.
};

class Painter {
 public:
  Painter(const Camera& camera, DrawList& list);

  const Camera& camera() const { return camera_; }

  /// The space of the quads that follow.
  void set_transform(const mat4& to_world);
  /// How many screen pixels one unit of that space is high, at its origin.
  float pixels_per_unit() const;

  /// Nothing that follows shows outside this rectangle of the world's x and y.
  void set_clip(const std::optional<Rect>& world);
  const std::optional<Rect>& clip() const { return clip_; }

  void draw(const Paint& paint, std::span<const Quad> quads);
  void draw(const Paint& paint, const Quad& quad) { draw(paint, {&quad, 1}); }
  /// `highlight` is light laid over it, strongest at its rim; alpha is its strength.
  void draw(const Mesh& mesh, const Material& material, Color highlight);

 private:
  const Camera& camera_;
  DrawList& list_;
  Rect pixels_;
  mat4 view_;
  mat4 projection_;
  mat4 to_view_;
  mat4 to_clip_;
  std::optional<Rect> clip_;
  Rect scissor_;
};

}  // namespace engine
