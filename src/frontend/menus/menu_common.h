// What both menus do alike: keeping the player's volumes, halting and resuming an episode, and
// leaving for the title.
#pragma once

#include "foundation/save_records.h"

namespace game {

/// The episode last started from its card, among the checked preferences.
inline constexpr char kEpisodeKey[] = "episode.my";

/// A volume that has never been stored is stored now, at its default.
Player_Setting load_volumes();
void store_volumes(const Player_Setting& volumes);

/// The application is in an episode, not at the title.
bool is_in_play();
/// Hides the HUD and pauses, remembering the play state. The title has nothing to suspend.
void suspend_play();
/// Back to the remembered state, without the blur and with the HUD.
void resume_play();

void ask_to_return_to_title();

}  // namespace game
