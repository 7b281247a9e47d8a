/*
 * Hands the placement's drawn matrix and tint to the lettering, so the words swell along with
 * their control.
 */
#include "engine/ui/text.h"

#include "engine/scene/fields.h"
#include "engine/ui/placement.h"

namespace engine {

REGISTER_COMPONENT(Text);

void Text::draw(Painter& painter, const Placement& placement) const {
  draw_letters(painter, placement.as_drawn, color, placement.tint);
}

void Text::describe(Fields& fields) {
  Element::describe(fields);
  describe_lettering(fields);
}

}  // namespace engine
