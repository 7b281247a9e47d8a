/*
 * Starts the core with a chosen device locale and stored preferences, then checks the text and
 * voice languages that result, in the preferences as well as on a label and a sprite. The fixture
 * writes one small table of texts, and each test goes through launch_in, which puts the locale and
 * preferences in place before the stage is loaded. A language changed while the game runs is
 * looked at before and after kill(), since only the latter may show it.
 */
#include "frontend/localisation/localisation.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/core_test.h"

namespace game {
namespace {

class LocalisationTest : public CoreTest {
 protected:
  LocalisationTest() {
    // The key "blank" has Korean only. In English it therefore gives an empty text, which is not
    // the same as a key that is absent.
    files.write("Data/UI_Localization.json", R"([{"key": "hello", "Korean": "kor", "English": "eng",
      "Japanese": "jap", "ChineseT": "cht", "German": "de", "Spanish": "es", "ChineseS": "chs"},
      {"key": "blank", "Korean": "kor"}])");
  }

  // May be called again within a test. A running game is quit before the new preferences are
  // written, so nothing it stores on its way out can replace them.
  void launch_in(std::string_view locale, std::string_view preferences = "{}") {
    if (is_running()) quit();
    device.locale = device::Locale::named(locale);
    data.write("preferences.json", std::string(preferences));
    load_core(R"(
- name: canvas
  layer: UI
  Canvas: {}
  Screen_Size: {}
  children: [{prefab: UI/widgets#label, with: {key: hello}}]
- name: sign
  SpriteRenderer: {}
  Localization_Sprite: {sprite_kor: Image/UI/slot, sprite_eng: Image/UI/slot,
    sprite_jap: Image/UI/slot, sprite_de: Image/UI/badge, sprite_es: Image/UI/slot,
    sprite_cht: Image/UI/slot, sprite_chs: Image/UI/slot}
)");
  }

  static std::string stored(std::string_view key) { return service<Preferences>().get_string(key); }
};

// Chinese needs a region or script to be told apart, so plain "zh" ends up English, with or
// without an encoding. A stored language that is unknown gives way to the device's, while a valid
// voice beside it stays: "Elvish" on de_DE becomes German with Korean speech.
TEST_F(LocalisationTest, TheStoredLanguageWinsOverThatOfTheDevice) {
  const struct {
    std::string locale, preferences, language, voice, text;
  } cases[] = {
      {"ko_KR", "{}", "Korean", "Korean", "kor"},
      {"ja_JP", "{}", "Japanese", "English", "jap"},
      {"zh_TW", "{}", "ChineseT", "English", "cht"},
      {"zh_CN", "{}", "ChineseS", "English", "chs"},
      {"es_MX", "{}", "Spanish", "English", "es"},
      {"fr_FR", "{}", "English", "English", "eng"},
      {"zh", "{}", "English", "English", "eng"},
      {"zh.UTF-8", "{}", "English", "English", "eng"},
      {"zh_CN.UTF-8", "{}", "ChineseS", "English", "chs"},
      {"zh_SG", "{}", "ChineseS", "English", "chs"},
      {"zh-Hans", "{}", "ChineseS", "English", "chs"},
      {"zh_TW.UTF-8", "{}", "ChineseT", "English", "cht"},
      {"zh_HK", "{}", "ChineseT", "English", "cht"},
      {"zh_MO", "{}", "ChineseT", "English", "cht"},
      {"zh-Hant", "{}", "ChineseT", "English", "cht"},
      {"ko_KR.UTF-8", "{}", "Korean", "Korean", "kor"},
      {"de_AT", "{}", "German", "English", "de"},
      {"en_US", "{}", "English", "English", "eng"},
      {"ko_KR", R"({"language": "German"})", "German", "English", "de"},
      {"de_DE", R"({"language": "Elvish", "languageVoice": "Korean"})", "German", "Korean", "de"},
  };
  for (const auto& [locale, preferences, language, voice, text] : cases) {
    SCOPED_TRACE(locale + preferences);
    launch_in(locale, preferences);
    EXPECT_EQ(stored("language"), language);
    EXPECT_EQ(stored("languageVoice"), voice);
    EXPECT_EQ(at<Text>("label").text, text);
    // German alone has the badge, so a sprite that ignored the language would fail in the German
    // rows.
    EXPECT_EQ(at<SpriteRenderer>("sign").sprite.name(),
              text == "de" ? "Image/UI/badge" : "Image/UI/slot");
  }
}

TEST_F(LocalisationTest, ANewLanguageShowsOnlyAfterARestart) {
  launch_in("en_US");
  UI_Localization_Manager::instance->Set_Language_Jap();
  UI_Localization_Manager::instance->Set_LanguageVoice_Kor();
  // The setters have run, yet the text is still the one the game was launched with.
  EXPECT_EQ(ui_text("hello"), "eng");
  kill();
  EXPECT_EQ(ui_text("hello"), "jap");
  // Speech is chosen apart from text, so Japanese text goes with the Korean voice folder.
  play(R"(expect EventSound.NPC_address "Audio/Voice_kor/")");
}

TEST_F(LocalisationTest, AMissingKeyIsShownAndLoggedButAnEmptyTextIsNot) {
  launch_in("en_US");
  EXPECT_EQ(ui_text("blank"), "");
  EXPECT_EQ(ui_text("absent"), "absent");
  EXPECT_THAT(take_logged_errors(), testing::ElementsAre(testing::HasSubstr("absent")));
}

}  // namespace
}  // namespace game
