/*
 * Gives its object a shake about originPos, with the strength and duration set in its fields.
 */
#include "story/dialogue/shake_2d.h"

#include "engine/scene/fields.h"
#include "foundation/motion.h"

namespace game {

Routine Shake2D::Shake() { return shake(&object(), duration, vec2(amount), originPos); }

void Shake2D::describe(Fields& fields) {
  FIELD(amount);
  FIELD(duration);
}

REGISTER_COMPONENT(Shake2D);

}  // namespace game
