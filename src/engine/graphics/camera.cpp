/*
 * Keeps enabled cameras in a shared roster, from which main and showing pick one, and converts
 * between screen pixels and world space. The conversions start from pixel_rect, which turns the
 * viewport's fractions into whole pixels of the current screen. The projection then decides
 * whether distance from the camera matters.
 */
#include "engine/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

Ref<Camera> first_camera_of(LayerMask mask) {
  Camera* first = nullptr;
  for (Camera* camera : service<Roster<Camera>>().members()) {
    // Strictly less, so of two cameras at the same depth the earlier in the roster wins.
    if ((camera->layers.mask & mask) && (!first || camera->depth < first->depth)) first = camera;
  }
  return first;
}

float aspect_of(const Rect& pixels) { return pixels.size().x / pixels.size().y; }

}  // namespace

void Codec<LayerSet>::read(const Node& node, LayerSet& value, const ReadContext&) {
  // The default is all layers, so it must be cleared before names are added; an empty list leaves
  // no layer.
  value.mask = 0;
  for (const Node& name : node.items()) {
    if (!find_layer(name.text())) name.fail("there is no layer '" + name.text() + "'");
    value.mask |= layer_mask(name.text());
  }
}

std::string Codec<LayerSet>::print(const LayerSet& value) { return std::to_string(value.mask); }

Ref<Camera> Camera::main() { return first_camera_of(kAllLayers); }

Ref<Camera> Camera::showing(Layer layer) { return first_camera_of(mask_of(layer)); }

Rect Camera::pixel_rect() const {
  const vec2 screen = service<Screen>().size;
  const vec2 corner = glm::round(viewport.min * screen);
  // At least one pixel each way, so that aspect_of and screen_to_world do not divide by zero.
  return {corner, glm::max(glm::round(viewport.max * screen), corner + 1.0F)};
}

// With half_height 540, a rectangle of 1920 by 1080 pixels sees 1920 by 1080 units.
vec2 Camera::view_size() const { return vec2(aspect_of(pixel_rect()), 1) * (2 * half_height); }

vec3 Camera::screen_to_world(vec2 point, float distance) const {
  const Rect pixels = pixel_rect();
  // Half the height seen at this distance. In perspective it is 0 at distance 0, so each screen
  // point gives the eye itself, on which ray_through relies.
  const float reach = projection == Projection::orthographic
                          ? half_height
                          : distance * std::tan(glm::radians(field_of_view) / 2);
  const vec2 offset = (point - pixels.center()) * (2 * reach / pixels.size().y);
  return object().world_position() + object().world_rotation() * vec3(offset, distance);
}

vec2 Camera::world_to_screen(vec3 point) const {
  const Rect pixels = pixel_rect();
  const vec4 clip = projection_matrix() * view_matrix() * vec4(point, 1);
  // Dividing by w, which is 1 for an orthographic camera, gives -1 to 1 across the view. On 1920
  // pixels starting at 0, 0.5 lands at 960 + 480 = 1440.
  return pixels.center() + vec2(clip) / clip.w * pixels.size() / 2.0F;
}

Ray Camera::ray_through(vec2 point) const {
  const vec3 origin = screen_to_world(point, 0);
  if (projection == Projection::orthographic) return {origin, object().forward()};
  return {origin, glm::normalize(screen_to_world(point, 1) - origin)};
}

mat4 Camera::view_matrix() const {
  // Undoes the camera's own placement: the move back to the origin applies first, then the reverse
  // turn. The conjugate is the inverse only while the rotation has length 1.
  return glm::translate(glm::mat4_cast(glm::conjugate(object().world_rotation())),
                        -object().world_position());
}

mat4 Camera::projection_matrix() const {
  if (projection == Projection::orthographic) {
    // Scaling z by 0 puts everything at one depth.
    return glm::scale(mat4(1), vec3(2.0F / view_size(), 0));
  }
  return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect_of(pixel_rect()), near_plane,
                               far_plane);
}

void Camera::describe(Fields& fields) {
  FIELD(depth);
  FIELD(layers);
  fields.add("viewport_min", viewport.min);
  fields.add("viewport_max", viewport.max);
  FIELD(clear_color);
  FIELD(look);
  FIELD(projection);
  FIELD(half_height);
  FIELD(field_of_view);
  FIELD(near_plane);
  FIELD(far_plane);
}

void Camera::on_enable() { service<Roster<Camera>>().add(*this); }

void Camera::on_disable() { service<Roster<Camera>>().remove(*this); }

REGISTER_COMPONENT(Camera);

}  // namespace engine
