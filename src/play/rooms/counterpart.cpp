#include "play/rooms/counterpart.h"

#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "foundation/children.h"
#include "foundation/room_snapshot.h"

namespace game {

void Counterpart::describe(Fields& fields) { REQUIRED(of); }

void Counterpart::check(Problems& problems) const {
  if (of && children_of(object()).size() > of->looks().size()) {
    problems.add(where(), "has more pictures than the object that it follows has looks");
  }
}

void Counterpart::follow() {
  const int shown = of->ActiveMyStateNum();
  for (int number = 0; const auto& look : children_of(object())) {
    if (look->is_active() != (number == shown)) look->set_active(number == shown);
    ++number;
  }
}

REGISTER_COMPONENT(Counterpart);

}  // namespace game
