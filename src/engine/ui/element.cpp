/*
 * Describes the fields that elements share, and reports an element whose search upwards meets no
 * Canvas.
 */
#include "engine/ui/element.h"

#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/ui/canvas.h"

namespace engine {

void Element::describe(Fields& fields) {
  FIELD(color);
  FIELD(takes_touches);
}

void Element::check(Problems& problems) const {
  if (!object().find_above<Canvas>()) {
    problems.add(where(), label() + " is never drawn: put it below a Canvas");
  }
}

}  // namespace engine
