/*
 * Keeps the object over its target and shrinks it from double to normal size, then fades the
 * pointer in.
 */
#include "story/tutorial/spotlight.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "foundation/motion.h"

namespace game {

void MaskPosition::on_enable() {
  // Puts the hole over the target before the zoom starts, rather than at the next update.
  on_update();
  start(close_in());
}

void MaskPosition::on_update() {
  object().set_world_position(vec3(vec2(target->world_position()), 0));
}

Routine MaskPosition::close_in() {
  img_cusor->object().hide();
  co_await ramp(2, 1, kZoomTime, [this](float size) { object().scale = vec3(size, size, 0); });
  img_cusor->object().show();
  co_await ramp(kZoomTime, [this](float share) { img_cusor->color = Color(share); });
}

void MaskPosition::describe(Fields& fields) {
  REQUIRED(target);
  REQUIRED(img_cusor);
}

REGISTER_COMPONENT(MaskPosition);

}  // namespace game
