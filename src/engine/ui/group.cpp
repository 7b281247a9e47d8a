/*
 * Lists the group's fields; controls read the lock when asked if they are usable.
 */
#include "engine/ui/group.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Group);

void Group::describe(Fields& fields) {
  FIELD(alpha);
  FIELD(interactable);
  FIELD(blocks_touches);
}

}  // namespace engine
