// The achievements that a running count earns: of pickups, of items used on parts, of unlocks.
#pragma once

#include <functional>
#include <span>

#include "foundation/game_state.h"
#include "services/achievements.h"

namespace game {

struct Milestone {
  int count;
  int achievement;
};

/// Call it at every rise of the count: only the one that lands on a milestone raises anything.
inline void raise_milestone(std::span<const Milestone> milestones, int count) {
  for (const Milestone& milestone : milestones) {
    if (milestone.count == count) AchivementCtrl::instance->Check_Achivement(milestone.achievement);
  }
}

/// Stores the count's rise to `count`, which `store` writes, and the achievement that it may raise
/// as one, or neither moves. What was counted goes ahead all the same, so the player is told that
/// only its progress was lost. True once it is stored.
inline bool count_towards(std::span<const Milestone> milestones, int count,
                          const std::function<void()>& store) {
  return store_as_one(
      [&] {
        store();
        raise_milestone(milestones, count);
      },
      kUnstoredProgress);
}

}  // namespace game
