/*
 * Draws the canvas's elements for the one camera that shows it, and fits an outermost canvas to
 * that camera's view. The fit is made on enabling and again at the start and in every late update,
 * so it follows a camera that moves or changes size.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/ui/element.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer.h"

namespace engine {

REGISTER_COMPONENT(Canvas);

float Canvas::scale_factor() const {
  const Ref<Camera> viewer = camera();
  // On a view 2160 pixels high, a reference height of 1080 gives 2.
  return viewer ? viewer->pixel_rect().size().y / reference_resolution.y : 1;
}

Ref<Camera> Canvas::camera() const {
  const Ref<Camera> viewer = Camera::showing(object().layer);
  return viewer && viewer->projection == Camera::Projection::orthographic ? viewer : nullptr;
}

void Canvas::draw(Painter& painter) const {
  if (&painter.camera() != camera().get()) return;
  for_each_element(*this, [&](const Element& element, const Placement& placement) {
    if (placement.tint.a <= 0 || element.color.a <= 0) return;
    const Rect rect = element.object().rect();
    // An element without size is drawn even under a clip, since its rectangle cannot tell whether
    // it shows.
    if (placement.clip && rect.size() != vec2(0) && !placement.visible_part(rect)) return;
    painter.set_transform(placement.as_drawn);
    painter.set_clip(placement.clip);
    element.draw(painter, placement);
  });
}

void Canvas::describe(Fields& fields) {
  Drawable::describe(fields);
  FIELD(reference_resolution);
}

void Canvas::on_enable() {
  Drawable::on_enable();
  service<Roster<Canvas>>().add(*this);
  service<Pointer>();  // It listens from the moment it is first asked for.
  // Must come before cover_view, which reads it; it holds until the next enabling.
  is_outermost_ = !object().parent() || !object().parent()->find_above<Canvas>();
  cover_view();
}

void Canvas::on_disable() {
  service<Roster<Canvas>>().remove(*this);
  Drawable::on_disable();
}

void Canvas::cover_view() {
  if (!is_outermost_) return;
  // The reference size stands when there is no camera to fit.
  object().frame = Frame{.size = reference_resolution};
  const Ref<Camera> viewer = camera();
  if (!viewer || reference_resolution.y <= 0) return;

  const vec2 view = viewer->view_size();
  const float scale = view.y / reference_resolution.y;
  // For a view of 20 by 10 and a reference height of 1080, the scale is 10/1080 and the frame
  // becomes 2160 by 1080: the height stays, the width follows the view.
  object().frame->size = view / scale;
  object().scale = {scale, scale, 1};
  object().set_world_position({vec2(viewer->object().world_position()), 0});
}

}  // namespace engine
