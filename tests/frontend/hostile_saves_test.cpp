// Data folders that someone has edited by hand or planted files in. What still reads correctly is
// kept, what does not is reported and kept aside, and nothing replaces it unless the player asks.
#include <filesystem>

#include "engine/storage/json.h"
#include "foundation/checked_prefs.h"
#include "foundation/save_files.h"
#include "front_end_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class HostileSavesTest : public FrontEndTest {
 protected:
  /// Zero for a file that is not there.
  std::uintmax_t size_of(const std::string& file) const {
    std::error_code absent;
    const std::uintmax_t size = std::filesystem::file_size(data.path() + "/" + file, absent);
    return absent ? 0 : size;
  }
  bool has(const std::string& file) const {
    return std::filesystem::exists(data.path() + "/" + file);
  }
};

TEST_F(HostileSavesTest, APreferenceOfTheWrongKindAloneStartsAgain) {
  struct Case {
    std::string key;
    std::string planted;
    std::string mended;  ///< The default; for the language, the system's.
  };
  const Case kCases[] = {
      {"Tutorial", "true", "0"},      {"volume.bgm", R"("loud")", "0.5"},
      {"count.get_item", "2.5", "0"}, {"language", "7", R"("English")"},
      {"energy", R"("120")", "0"},
  };
  for (const auto& [key, planted, mended] : kCases) {
    SCOPED_TRACE(key + ": " + planted);
    std::filesystem::remove_all(data.path());
    std::filesystem::create_directory(data.path());
    launch_to_menu();
    CheckedPrefs::set_int("energy", 120);
    preferences().set_string("language", "German");
    quit();
    Json edited = parse_json(data.read("preferences.json"));
    edited[key] = parse_json(planted);
    data.write("preferences.json", to_json_text(edited));

    launch_to_play();
    EXPECT_EQ(state().playerEnergy, key == "energy" ? 0 : 120);
    EXPECT_FALSE(state().isNewInstall);
    play("relaunch");
    open_menu();
    quit();
    const Json stored = parse_json(data.read("preferences.json"));
    EXPECT_EQ(stored.at(key).dump(), mended);
    EXPECT_EQ(stored.at("language"), key == "language" ? "English" : "German");
    EXPECT_EQ(data.read("preferences.json.damaged"), to_json_text(edited));
    EXPECT_FALSE(has("preferences.json.damaged-2"));
  }
}

TEST_F(HostileSavesTest, ASlotThatCannotBeReadSaysSoAndWaitsForThePlayer) {
  struct Case {
    std::string slot;  ///< Its entry on the card.
    std::string file;
    std::string start;    ///< Empty for the file as it was saved.
    std::uintmax_t size;  ///< Zero for just the start.
  };
  // The second is a sound save that only its size tells from one; a save is never this large.
  const Case kCases[] = {
      {"continue", "Episode1/AutoSave_PlayData.json", R"({"myRoom": 2, "myItemIds": [1)", 0},
      {"continue", "Episode1/AutoSave_RoomData.json", "", 300 << 10},
      {"own_save", "Episode1/UserSave_ItemEventData.json", R"([{"item_name": 7}])", 0},
  };
  for (const auto& [slot, file, start, size] : kCases) {
    SCOPED_TRACE(file);
    const bool is_automatic = slot == "continue";
    std::filesystem::remove_all(data.path());
    std::filesystem::create_directory(data.path());
    launch_to_play();
    pause_at("save");
    play("tap save_now \n settle \n tap popup_ok \n settle");
    quit();
    if (size == 0) data.write(file, start);
    if (size > 0) data.write(file, data.read(file) + std::string(size, ' '));
    const std::uintmax_t planted = size_of(file);

    launch_to_menu();
    EXPECT_EQ(text_of("episode_1/~" + slot + "/place"), ui_text("menu_saveDamaged"));
    play("expect episode_1/~" + slot + ":touchable false");
    play("expect episode_1/~new_game:shown false \n expect episode_1/~start_over:shown true");
    play(is_automatic ? "tap episode_1/~own_save \n settle" : "tap episode_1/~continue \n settle");
    // As the action does. Playing on from another slot keeps the automatic one that could not be
    // read aside, whole; the player's own is not the automatic save's to replace.
    EXPECT_TRUE(Json_Parser::instance->save_slot(LoadDataType::AutoSave));
    EXPECT_THAT(take_logged_errors(), Contains(HasSubstr(file)));
    EXPECT_EQ(size_of(is_automatic ? file + ".damaged" : file), planted);

    // Starting over, or saving over the player's own slot, is the player's choice, and keeps what
    // could not be read.
    if (is_automatic) {
      play("relaunch");
      open_menu();
      play("tap episode_1/~start_over \n settle \n tap popup_ok \n settle \n talk");
    } else {
      pause_at("save");
      play("tap save_now \n settle");
      EXPECT_TRUE(popup_says("popup_saveDone"));
    }
    play("relaunch");
    take_logged_errors();
    open_menu();
    EXPECT_EQ(text_of("episode_1/~" + slot + "/place"), ui_text("Door"));
    EXPECT_EQ(size_of(file + ".damaged"), planted);
  }
}

}  // namespace
}  // namespace game
