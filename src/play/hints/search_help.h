// What the sweep and the search hint share: one price, where a mark goes, and their part in the
// tutorial.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class Collider2D;
}

namespace game {

/// The player is free to search and can pay. A shortfall opens the energy page.
bool can_search();
/// It is free while the tutorial plays.
void pay_for_search();

/// On what takes the tap, as deep inside its outline as it can be without the interface covering
/// it. The middle of its picture may lie in a shadow far from that.
void place_mark(Object& mark, const Collider2D& found);

// These do nothing unless the tutorial plays.
void hide_tutorial_for_search();
void resume_tutorial_after_search();

}  // namespace game
