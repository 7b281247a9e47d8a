/*
 * Gives each child the active state of the object at the same position in `of`, once on enabling
 * and again at every update.
 */
#include "play/rooms/counterpart.h"

#include "engine/scene/fields.h"
#include "engine/scene/problems.h"

namespace game {

void Counterpart::describe(Fields& fields) { REQUIRED(of); }

void Counterpart::check(Problems& problems) const {
  if (object().children().size() != of.size()) {
    problems.add(where(), "needs one picture for each object that it follows");
  }
}

void Counterpart::follow() {
  for (std::size_t number = 0; const auto& picture : object().children()) {
    // The bound is tested first: with 3 children and 2 entries, child 2 is hidden and `of[2]` is
    // never read.
    const bool is_shown = number < of.size() && of[number]->is_active();
    if (picture->is_active() != is_shown) picture->set_active(is_shown);
    ++number;
  }
}

REGISTER_COMPONENT(Counterpart);

}  // namespace game
