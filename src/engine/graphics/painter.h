// What drawables draw with: rectangles in their own space, filled as a Paint says.
//
// A painter only takes notes. The renderer later drops what is hidden, joins what can be drawn at
// once, and fetches the pictures, so a drawable needs no care for any of that.
#pragma once

#include <optional>
#include <span>

#include "engine/graphics/paint.h"

namespace engine {

class Camera;
class DrawList;
class Mesh;
struct Material;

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
