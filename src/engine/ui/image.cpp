/*
 * Draws a picture or plain colour as one quad or as nine slices, and decides which points let a
 * touch through. Drawing fits the rectangle, cuts it to the fill, paints it in the tint, and may
 * add a second pass of light. The touch test follows the round outline and the mask; for masks it
 * searches the rosters of images and drawables, which is why images enrol while enabled.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/ui/placement.h"

namespace engine {
namespace {

// The tighter direction sets the size: a 50 by 50 shape in a 200 by 100 rectangle has room for 4
// and 2, so it becomes 100 by 100 in the centre.
Rect fitted(const Rect& rect, vec2 shape) {
  const vec2 room = rect.size() / shape;
  const vec2 half = shape * std::min(room.x, room.y) / 2.0F;
  return {rect.center() - half, rect.center() + half};
}

std::vector<Quad> nine_slices(const Rect& rect, vec4 border, vec2 picture, Color color) {
  const vec2 left_top(border[0], border[1]);
  const vec2 right_bottom(border[2], border[3]);
  // In a rectangle too small for its edges, they shrink together and keep their shape.
  const vec2 room = rect.size() / glm::max(left_top + right_bottom, vec2(1e-3F));
  // The y is negative because the cuts run from the top down while y grows upwards. Edges of 40
  // and 40 in a width of 60 shrink by 0.75 to 30 each.
  const vec2 inwards = vec2(1, -1) * std::min({room.x, room.y, 1.0F});

  const vec2 first(rect.min.x, rect.max.y);
  const vec2 last(rect.max.x, rect.min.y);
  const std::array cuts{first, first + left_top * inwards, last - right_bottom * inwards, last};
  // Measured with the full border even when the edges shrink on screen. A picture 100 wide with
  // edges of 10 is cut at 0, 0.1, 0.9 and 1.
  const std::array uvs{vec2(0), left_top / picture, 1.0F - right_bottom / picture, vec2(1)};

  std::vector<Quad> quads;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice{{cuts[x].x, cuts[y + 1].y}, {cuts[x + 1].x, cuts[y].y}};
      // A border of 0, or edges that meet in the middle, leave slices without area.
      if (slice.size().x <= 0 || slice.size().y <= 0) continue;
      quads.push_back({slice, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color});
    }
  }
  return quads;
}

bool is_in_a_mask_shape(vec2 point) {
  const auto covers = [&](const Object& object, const Rect& rect) {
    // In the object's own space, so a turned shape is tested as it lies.
    return rect.contains(object.to_local(vec3(point, 0)));
  };
  const auto is_image_shape = [&](const Image* image) {
    return image->mask == Paint::Mask::shape && covers(image->object(), image->object().rect());
  };
  const auto is_sprite_shape = [&](const Drawable* drawable) {
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(drawable);
    return sprite && sprite->mask == Paint::Mask::shape && covers(sprite->object(), sprite->rect());
  };
  return std::ranges::any_of(service<Roster<Image>>().members(), is_image_shape) ||
         std::ranges::any_of(service<Roster<Drawable>>().members(), is_sprite_shape);
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::draw(Painter& painter, const Placement& placement) const {
  // Without a picture there is no shape to fit.
  if (keep_aspect && !sprite) return;
  Rect rect = keep_aspect ? fitted(object().rect(), sprite.size()) : object().rect();
  // Cut after fitting, so the share is of the fitted picture. A plain quad cuts its picture
  // coordinates alike and is cropped, not squeezed; nine slices are laid out anew in the narrower
  // rectangle.
  rect.max.x = glm::mix(rect.min.x, rect.max.x, clamp01(fill));
  if (rect.size().x <= 0 || rect.size().y <= 0) return;

  Paint paint{.sprite = sprite,
              .effect = effect,
              .amount = effect_amount,
              .mask = mask,
              .is_additive = is_additive};
  const auto draw_in = [&](Color tint) {
    const Color tinted = glm::clamp(color, 0.0F, 1.0F) * tint;
    if (sprite && border != vec4(0)) {
      painter.draw(paint, nine_slices(rect, border, sprite.size(), tinted));
    } else {
      painter.draw(paint, Quad{rect, {{0, 0}, {clamp01(fill), 1}}, tinted});
    }
  };
  draw_in(glm::min(placement.tint, 1.0F));

  // A colour cannot brighten a picture, so what a tint has above 1 is added as light.
  const vec3 glow = glm::max(vec3(placement.tint) - 1.0F, 0.0F);
  // A hover tint of 1.18, 1.16, 1.1 leaves a glow of 0.18, 0.16, 0.1. Images with an effect go
  // without it.
  if (glow == vec3(0) || effect != Paint::Effect::none) return;
  paint.is_additive = true;
  draw_in({glow, placement.tint.a});
}

bool Image::is_open_at(vec2 point) const {
  if (is_round) {
    const Rect rect = object().rect();
    const vec2 across =
        (vec2(object().to_local(vec3(point, 0))) - rect.center()) / (rect.size() / 2.0F);
    // Scaled so that the ellipse has radius 1: the middle of a side gives 1 and still counts, a
    // corner gives 2 and is open.
    if (glm::dot(across, across) > 1) return true;
  }
  if (mask == Paint::Mask::none) return false;
  // A shape is open everywhere. An image masked to the outside is open where a shape covers the
  // point; one masked the other way is open where none does.
  return mask == Paint::Mask::shape || is_in_a_mask_shape(point) == (mask == Paint::Mask::outside);
}

void Image::describe(Fields& fields) {
  Element::describe(fields);
  FIELD(sprite);
  FIELD(border);
  FIELD(keep_aspect);
  FIELD(fill);
  FIELD(is_additive);
  FIELD(effect);
  FIELD(effect_amount);
  FIELD(mask);
  FIELD(is_round);
}

void Image::on_enable() { service<Roster<Image>>().add(*this); }

void Image::on_disable() { service<Roster<Image>>().remove(*this); }

}  // namespace engine
