/*
 * Finds what can be tapped by trying points against a TouchMap, and what can be read by going
 * through the canvases' elements and the 3D texts. Both reachable_controls and point_reaching give
 * find_point a condition, and it returns the first pixel it tries whose topmost element meets
 * that.
 */
#include "engine/ui/survey.h"

#include <array>
#include <functional>

#include "engine/graphics/camera.h"
#include "engine/graphics/text/text_3d.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_map.h"

namespace engine {
namespace {

// Where an element is tried, along each of its sides: from the middle outwards.
constexpr std::array kProbes{0.5F, 0.35F, 0.65F, 0.2F, 0.8F, 0.1F, 0.9F, 0.02F, 0.98F};

/// A whole pixel's middle where the topmost element is one that `is_wanted`.
std::optional<vec2> find_point(const TouchMap& map,
                               const std::function<bool(const Element&)>& is_wanted) {
  // Stops at the first match, after at most 9 x 9 = 81 points on each wanted target.
  for (const TouchMap::Target& target : map.targets()) {
    if (!is_wanted(*target.element)) continue;
    for (const float y : kProbes) {
      for (const float x : kProbes) {
        const vec2 probe = glm::mix(target.bounds.min, target.bounds.max, vec2(x, y));
        // Rounding can move the point off the target, 103.9 becoming 103.5, hence the fresh look
        // at the map.
        const vec2 point = glm::floor(target.camera->world_to_screen(vec3(probe, 0))) + 0.5F;
        const Element* hit = map.topmost_at(point);
        // The hit need not be this target: another wanted element, such as a second image of the
        // same control, will do.
        if (hit && is_wanted(*hit)) return point;
      }
    }
  }
  return std::nullopt;
}

Ref<Control> control_of(const Element& element) { return element.object().find_above<Control>(); }

bool has_ink(const Lettering& lettering, float alpha) {
  return alpha > 0 && lettering.material.color.a > 0 && lettering.material.noise_factor < 1 &&
         !lettering.layout().letters.empty();
}

// Needs at least one letter, which has_ink makes sure of. Starting from the first quad keeps the
// origin out of the bounds.
Rect ink_bounds(const TextLayout& layout) {
  Rect bounds = layout.letters.front().quad;
  for (const Letter& letter : layout.letters) {
    bounds = {glm::min(bounds.min, letter.quad.min), glm::max(bounds.max, letter.quad.max)};
  }
  return bounds;
}

}  // namespace

std::vector<ReachableControl> reachable_controls() {
  const TouchMap map;
  std::vector<ReachableControl> reachable;
  for (Control* control : service<Roster<Control>>().members()) {
    if (!control->is_usable()) continue;
    const auto is_its = [&](const Element& element) {
      return control_of(element).get() == control;
    };
    if (const auto point = find_point(map, is_its))
      reachable.push_back({&control->object(), *point});
  }
  return reachable;
}

std::optional<vec2> point_reaching(const Object& object) {
  // A tap on a button that lies on a panel is not a tap on the panel.
  const Ref<Control> own = object.find_above<Control>();
  // If the object belongs to a control, a hit must belong to the same one. If it has none, a hit
  // without a control passes too. An unusable control fails in both cases.
  return find_point(TouchMap(), [&](const Element& element) {
    const Ref<Control> control = control_of(element);
    return element.object().is_within(object) && (!own || control == own) &&
           (!control || control->is_usable());
  });
}

std::vector<VisibleText> visible_texts() {
  std::vector<VisibleText> texts;
  for (const Canvas* canvas : service<Roster<Canvas>>().members()) {
    if (!canvas->camera()) continue;
    for_each_element(*canvas, [&](const Element& element, const Placement& placement) {
      const auto* text = dynamic_cast<const Text*>(&element);
      // Alphas multiply, so a text at 0.5 under a group at 0 comes to 0 and is left out.
      if (text && has_ink(*text, text->color.a * placement.tint.a) &&
          placement.visible_part(ink_bounds(text->layout()))) {
        texts.push_back({&text->object(), text->text, text->fits()});
      }
    });
  }
  for (const Drawable* drawable : service<Roster<Drawable>>().members()) {
    const auto* text = dynamic_cast<const Text3D*>(drawable);
    // No Placement applies here: a camera showing the layer and the text's own ink decide.
    if (text && Camera::showing(text->object().layer) && has_ink(*text, text->color.a)) {
      texts.push_back({&text->object(), text->text, text->fits()});
    }
  }
  return texts;
}

}  // namespace engine
