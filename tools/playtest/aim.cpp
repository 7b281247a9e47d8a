/*
 * Finds a screen point at which a tap lands on an object, or a phrase that says what prevents it.
 * aim_at() tries the interface first and then the colliders on and below the object, while
 * touchables() gathers the points of whatever answers taps now. Both pass colliders to
 * aim_at_collider(), which tests candidate points one by one against the interface and then
 * against a ray cast. A TouchMap is built once per call and shared by the colliders of that call.
 */
#include "playtest/aim.h"

#include <fmt/core.h>

#include "engine/graphics/camera.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/control.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"
#include "engine/ui/survey.h"
#include "engine/ui/touch_map.h"
#include "playtest/game_state.h"

namespace playtest {
namespace {

using namespace engine;

std::string in_the_way(const Component& obstacle) {
  return fmt::format("{} is in the way", obstacle.object().path());
}

Ref<Collider> first_hit(const Collider& wanted, const Camera& camera, vec2 point) {
  if (dynamic_cast<const Collider2D*>(&wanted)) {
    // A ray of no length tests just the point itself, and the mask limits it to the wanted
    // collider's own layer. The 3D cast below has no such mask, so a collider of another layer can
    // be hit first.
    return cast_ray_2d(camera.screen_to_world(point), vec2(0), 0, mask_of(wanted.object().layer));
  }
  const std::optional<RayHit> hit = cast_ray(camera.ray_through(point));
  return hit ? hit->collider : nullptr;
}

/// Empty if a tap at this point reaches the collider.
std::string obstacle_at(const Collider& collider, const Camera& camera, const TouchMap& interface,
                        vec2 point) {
  if (!camera.pixel_rect().contains(point)) return "it is off the screen";
  const std::vector<Ref<Element>> elements = interface.all_at(point);
  const Ref<Control> control =
      elements.empty() ? nullptr : elements[0]->object().find_above<Control>();
  // A usable control takes the tap however many elements the layer lets through, so it is tested
  // before they are counted.
  if (control && control->is_usable()) return in_the_way(*control);
  // If a layer's taps pass through one element, one element here is no obstacle, but two are.
  if (elements.size() > elements_passed_through(collider.object().layer)) {
    return in_the_way(*elements.front());
  }
  const Ref<Collider> hit = first_hit(collider, camera, point);
  if (!hit) return "it is too small to hit";
  // Objects are compared and not colliders, so hitting another collider of the same object counts
  // as a hit.
  return &hit->object() == &collider.object() ? "" : in_the_way(*hit);
}

Aim aim_at_collider(const Collider& collider, const TouchMap& interface) {
  const Layer layer = collider.object().layer;
  const Ref<Camera> camera = Camera::showing(layer);
  if (!camera) return {.obstacle = "no camera shows its layer"};
  if (std::optional<std::string> reason = why_no_taps(layer)) return {.obstacle = *reason};

  // The first point that works wins. If none does, the obstacle at the first point is reported. A
  // collider without aim points yields neither a point nor an obstacle, which aim_at() allows for.
  Aim miss;
  for (const vec3 place : collider.aim_points()) {
    // Whole pixels, so that a point that is printed can be tapped as it stands.
    const vec2 point = glm::round(camera->world_to_screen(place));
    std::string obstacle = obstacle_at(collider, *camera, interface, point);
    if (obstacle.empty()) return {point};
    if (miss.obstacle.empty()) miss.obstacle = std::move(obstacle);
  }
  return miss;
}

// Explains a failure that is already established: aim_at() comes here after finding no point. A
// locked control is named before anything that covers the element, since uncovering it would not
// help.
std::string why_unreachable(const Element& element) {
  const Object& object = element.object();
  if (const Ref<Control> control = object.find_above<Control>(); control && !control->is_usable()) {
    return fmt::format("{} is locked", control->object().path());
  }
  if (const Ref<Camera> camera = Camera::showing(object.layer)) {
    const vec3 middle = object.world_matrix() * vec4(object.rect().center(), 0, 1);
    const auto above = Pointer::elements_at(camera->world_to_screen(middle));
    if (!above.empty()) return in_the_way(*above.front());
  }
  return "it takes no touches, or is off the screen";
}

}  // namespace

Aim aim_at(const Object& object) {
  if (!object.is_shown()) {
    // Climbs to the nearest object that is itself inactive, so the message names the switch to
    // look for and not the object that merely lies below it.
    const Object* hidden = &object;
    while (hidden->is_active() && hidden->parent()) hidden = hidden->parent().get();
    return {.obstacle = fmt::format("{} is switched off", hidden->path())};
  }
  if (const std::optional<vec2> point = point_reaching(object)) return {point};

  Aim miss;
  const TouchMap interface;
  for (const Ref<Collider>& collider : object.find_all_below<Collider>()) {
    if (!collider->is_live()) continue;
    Aim aim = aim_at_collider(*collider, interface);
    if (aim.point) return aim;
    // Keeps the first reason found, and goes on looking as long as the reason is empty.
    if (miss.obstacle.empty()) miss = aim;
  }
  if (!miss.obstacle.empty()) return miss;
  if (const Ref<Element> element = object.find_below<Element>()) {
    return {.obstacle = why_unreachable(*element)};
  }
  return {.obstacle = "nothing shown on or below it takes taps"};
}

std::vector<Touchable> touchables() {
  std::vector<Touchable> found;
  for (const auto& [object, point] : reachable_controls()) found.push_back({object, point});
  const TouchMap interface;
  for (const Ref<Collider>& collider : live_colliders()) {
    // aim_at() has no such test, so it can give a point on a collider that answers no taps.
    if (!answers_taps(collider->object())) continue;
    if (const Aim aim = aim_at_collider(*collider, interface); aim.point) {
      found.push_back({&collider->object(), *aim.point});
    }
  }
  return found;
}

// On a screen 1080 pixels high, y = 180 becomes 900, and a second flip gives 180 again.
vec2 flip(vec2 point) { return {point.x, static_cast<float>(service<Screen>().size.y) - point.y}; }

}  // namespace playtest
