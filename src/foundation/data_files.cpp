/*
 * Builds the data folder's list of its own files: the preferences file and the fixed names from
 * the header, then every file that Json_Parser reports.
 */
#include "foundation/data_files.h"

#include "engine/storage/preferences.h"
#include "foundation/save_files.h"

namespace game {

engine::DataFolder::Layout data_folder_layout() {
  engine::DataFolder::Layout layout{.files = {std::string(engine::Preferences::kFile), kHintFile,
                                              kChargeTimerFile, kAchievementsFile, kGameDbFile,
                                              kSaveDbFile}};
  std::ranges::copy(Json_Parser::every_file(), std::back_inserter(layout.files));
  return layout;
}

}  // namespace game
