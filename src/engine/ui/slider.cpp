/*
 * Dragging and code both go through set_value, which clamps, moves fill and knob and only then
 * makes the call.
 */
#include "engine/ui/slider.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::set_value(float value) {
  if (value_ == clamp01(value)) return;
  value_ = clamp01(value);
  show_value();
  on_change();
}

void Slider::describe(Fields& fields) {
  Control::describe(fields);
  fields.add("value", value_);
  FIELD(on_change);
  FIELD(fill);
  FIELD(knob);
}

void Slider::held_at(vec2 point) {
  const Rect track = object().rect();
  if (track.size().x <= 0) return;
  // A track from -50 to 50 touched at x = 25 gives 75 / 100 = 0.75; beyond its ends, set_value
  // clamps.
  set_value((object().to_local(vec3(point, 0)).x - track.min.x) / track.size().x);
}

void Slider::show_value() {
  if (fill) fill->fill = value();
  if (knob && knob->frame) knob->frame->anchor_min.x = knob->frame->anchor_max.x = value();
}

}  // namespace engine
