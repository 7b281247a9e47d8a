/*
 * Gathers the touchable elements of every canvas that has a camera, back to front, then reverses
 * the list so that the first hit is the topmost. Each target keeps its matrix and clipped bounds,
 * so a query needs no new walk of the tree.
 */
#include "engine/ui/touch_map.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/placement.h"

namespace engine {

bool TouchMap::Target::is_hit_at(vec2 point) const {
  const vec2 in_world = camera->screen_to_world(point);
  if (!bounds.contains(in_world) || !camera->pixel_rect().contains(point)) return false;
  // In the plane alone, since the scale in z is often 0.
  const vec2 local = glm::inverse(glm::mat2(to_world)) * (in_world - vec2(to_world[3]));
  // The bounds are only an upright box around the element; this test in its own space turns down
  // the empty corners around a turned one.
  return element->object().rect().contains(local) && !element->is_open_at(in_world);
}

TouchMap::TouchMap() {
  std::vector<Canvas*> canvases = service<Roster<Canvas>>().members();
  // Has to come before the sort, which reads each canvas's camera.
  std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->camera(); });
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
    // The serial keeps the canvases of one camera together where depths are equal; full ties stay
    // in roster order.
    return std::tuple(canvas->camera()->depth, canvas->camera()->serial(), canvas->order);
  });

  for (const Canvas* canvas : canvases) {
    const Camera* camera = canvas->camera().get();
    for_each_element(*canvas, [&](Element& element, const Placement& placement) {
      if (!element.takes_touches || !placement.is_touchable) return;
      if (const std::optional<Rect> bounds = placement.visible_part(element.object().rect())) {
        targets_.push_back({&element, camera, placement.to_world, *bounds});
      }
    });
  }
  std::ranges::reverse(targets_);
}

std::vector<Ref<Element>> TouchMap::all_at(vec2 point) const {
  std::vector<Ref<Element>> hits;
  for (const Target& target : targets_) {
    if (target.is_hit_at(point)) hits.emplace_back(target.element);
  }
  return hits;
}

Element* TouchMap::topmost_at(vec2 point) const {
  for (const Target& target : targets_) {
    if (target.is_hit_at(point)) return target.element;
  }
  return nullptr;
}

}  // namespace engine
