/*
 * Carries a Placement down the object tree, where each object's matrix and live components alter
 * the copy that its children start from. for_each_element first builds the state of the canvas's
 * object from the root down, so groups, controls and masks above a nested canvas count too. Then
 * it visits the elements depth first.
 */
#include "engine/ui/placement.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/control.h"
#include "engine/ui/element.h"
#include "engine/ui/group.h"

namespace engine {
namespace {

template <class T>
T* live_as(const std::unique_ptr<Component>& component) {
  return component->is_live() ? dynamic_cast<T*>(component.get()) : nullptr;
}

mat4 swollen(const mat4& matrix, vec2 center, float swell) {
  const mat4 centered = glm::translate(matrix, vec3(center, 0));
  return glm::translate(glm::scale(centered, vec3(swell, swell, 1)), vec3(-center, 0));
}

Placement place(const Object& object, Placement placement) {
  const mat4 local = object.local_matrix();
  placement.to_world *= local;
  placement.as_drawn *= local;
  for (const auto& component : object.components()) {
    if (const auto* group = live_as<Group>(component)) {
      placement.tint.a *= clamp01(group->alpha);
      placement.is_touchable &= group->blocks_touches;
    } else if (const auto* control = live_as<Control>(component)) {
      placement.tint *= control->tint();
      // Only the drawn matrix swells; to_world, which touches go by, keeps its size, so the
      // control's edge does not shift under the pointer.
      placement.as_drawn = swollen(placement.as_drawn, object.rect().center(), control->swell());
    } else if (live_as<ClipMask>(component)) {
      // No value would mean no clip at all, so a mask with nothing left in view stores a default
      // Rect.
      placement.clip = placement.visible_part(object.rect()).value_or(Rect{});
    }
  }
  return placement;
}

Placement place_from_root(const Object& object) {
  return place(object, object.parent() ? place_from_root(*object.parent()) : Placement{});
}

void walk(const Object& object, const Placement& placement,
          const std::function<void(Element&, const Placement&)>& visit) {
  for (const auto& component : object.components()) {
    if (auto* element = live_as<Element>(component)) visit(*element, placement);
  }
  for (const auto& child : object.children()) {
    // Children come after the object's own elements and so lie on top. One with a Canvas is left
    // to that canvas's own walk.
    if (child->is_active() && !child->get<Canvas>()) walk(*child, place(*child, placement), visit);
  }
}

}  // namespace

std::optional<Rect> Placement::visible_part(const Rect& local) const {
  const vec2 center = to_world * vec4(local.center(), 0, 1);
  const vec2 half = local.size() / 2.0F;
  // Half the sides of the upright box: a 2 by 2 square turned by 45 degrees reaches 0.71 + 0.71,
  // about 1.41, each way.
  const vec2 reach = glm::abs(vec2(to_world[0])) * half.x + glm::abs(vec2(to_world[1])) * half.y;
  Rect part{center - reach, center + reach};
  if (clip) part = {glm::max(part.min, clip->min), glm::min(part.max, clip->max)};
  return part.size().x > 0 && part.size().y > 0 ? std::optional(part) : std::nullopt;
}

void for_each_element(const Canvas& canvas,
                      const std::function<void(Element&, const Placement&)>& visit) {
  walk(canvas.object(), place_from_root(canvas.object()), visit);
}

}  // namespace engine
