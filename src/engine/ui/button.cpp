/*
 * Registers the button and adds its call to Control's fields.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::describe(Fields& fields) {
  Control::describe(fields);
  FIELD(on_click);
}

}  // namespace engine
