// Every file that the game keeps in the data folder, named in one place, so that the folder knows
// its own: at the start it clears away only what it left half-written itself.
#pragma once

#include "engine/storage/data_folder.h"

namespace game {

/// The hints that the player has paid for.
inline constexpr char kHintFile[] = "/PlaySave_HintData.json";
/// The charge that fills while the game is closed.
inline constexpr char kChargeTimerFile[] = "/PlaySave_ServicesData.json";
/// Which achievements' rewards have been claimed.
inline constexpr char kAchievementsFile[] = "/PlaySave_Achivenment.json";
/// The shipped databases, copied into the folder.
inline constexpr char kGameDbFile[] = "GameDB";
inline constexpr char kSaveDbFile[] = "SaveDB";

engine::DataFolder::Layout data_folder_layout();

}  // namespace game
