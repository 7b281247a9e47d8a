// What the scripts that watch a room's objects have in common.
//
// They keep nothing that a save would need: each works out from the looks of the room, whenever it
// is switched on, what has been done already.
#pragma once

#include "foundation/prelude.h"

namespace game {

bool all_active(const auto&... objects) { return (objects->is_active() && ...); }
bool any_active(const auto&... objects) { return (objects->is_active() || ...); }

/// True the first time that `holds` is, which it notes in `is_done`.
inline bool first_time(bool& is_done, bool holds) {
  if (is_done || !holds) return false;
  return is_done = true;
}

}  // namespace game
