/*
 * Draws one picture as a single quad about the object's origin, and registers the component with
 * the fields it exposes.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/scene/fields.h"

namespace engine {

Rect SpriteRenderer::rect() const {
  // A picture 200 pixels wide gives a half of 1, so it spans -1 to 1.
  const vec2 half = sprite.size() / (2 * kSpritePixelsPerUnit);
  return {-half, half};
}

void SpriteRenderer::draw(Painter& painter) const {
  if (!sprite) return;
  painter.draw({.sprite = sprite, .mask = mask, .is_additive = is_additive},
               Quad{.rect = rect(), .color = color});
}

void SpriteRenderer::describe(Fields& fields) {
  Drawable::describe(fields);
  FIELD(sprite);
  FIELD(color);
  FIELD(is_additive);
  FIELD(mask);
}

REGISTER_COMPONENT(SpriteRenderer);

}  // namespace engine
