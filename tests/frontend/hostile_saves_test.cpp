// Data folders that someone has edited by hand or planted files in. What still reads correctly is
// kept, what does not is reported and kept aside, and nothing replaces it unless the player asks.
#include <filesystem>

#include "engine/storage/json.h"
#include "foundation/checked_prefs.h"
#include "front_end_test.h"

namespace game {
namespace {

class HostileSavesTest : public FrontEndTest {
 protected:
  bool has(const std::string& file) const {
    return std::filesystem::exists(data.path() + "/" + file);
  }
};

TEST_F(HostileSavesTest, APreferenceOfTheWrongKindAloneStartsAgain) {
  struct Case {
    std::string key;
    std::string planted;
    std::string mended;
  };
  const Case kCases[] = {
      {"Tutorial", "true", "0"},      {"volume.bgm", R"("loud")", "0.5"},
      {"count.get_item", "2.5", "0"}, {"language", "7", R"("English")"},  // The system's.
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

}  // namespace
}  // namespace game
