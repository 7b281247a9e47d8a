/*
 * Copies a profile's values into a screen's texts and rows and then opens the screen, so later
 * changes to the profile appear only at the next show().
 */
#include "device/services/local/profile_screens.h"

#include <algorithm>
#include <ranges>

#include "device/services/local/game_service.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace device {
namespace {

bool is_earned(int percent) { return percent >= 100; }

}  // namespace

void AchievementsScreen::show(const Profile& profile) {
  player->text = profile.name;
  for (const auto& row : rows->children()) {
    // A row without an entry in the profile counts as locked, as does one at 99.
    const auto progress = profile.progress.find(row->name);
    const bool has_it = progress != profile.progress.end() && is_earned(progress->second);
    row->child("earned")->set_active(has_it);
    row->child("locked")->set_active(!has_it);
  }
  open();
}

void AchievementsScreen::describe(engine::Fields& fields) {
  ServiceScreen::describe(fields);
  REQUIRED(player);
  REQUIRED(rows);
}

void LeaderboardScreen::show(const Profile& profile) {
  player->text = profile.name;
  // Counts the profile's entries, whether or not a row exists for them: 100, 40 and 100 give "2".
  score->text =
      std::to_string(std::ranges::count_if(profile.progress | std::views::values, is_earned));
  open();
}

void LeaderboardScreen::describe(engine::Fields& fields) {
  ServiceScreen::describe(fields);
  REQUIRED(player);
  REQUIRED(score);
}

REGISTER_COMPONENT(AchievementsScreen);
REGISTER_COMPONENT(LeaderboardScreen);

}  // namespace device
