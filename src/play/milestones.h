// The achievements that a running count earns: of pickups, of items used on parts, of unlocks.
#pragma once

#include <span>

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

}  // namespace game
