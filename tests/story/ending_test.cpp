/*
 * Starts endings directly on the ending screen of the House scene, without playing up to them. One
 * test follows a single ending from its texts and saved record to the title scene; the other only
 * checks that the texts of each ending fit in each language.
 */
#include "engine/animation/clip_player.h"
#include "engine/audio/played_sounds.h"
#include "engine/ui/text.h"
#include "frontend/localisation/localisation.h"
#include "story/screen/ending_screen.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using EndingTest = GameTest;

TEST_F(EndingTest, NamesTheEndingRecordsItAndReturnsToTheTitle) {
  launch("House");
  settle();
  auto& screen = at<EndingUI>("/Ending");
  screen.PlayEndingScene(EndingUI::EndingType::Ending2);
  EXPECT_EQ(screen.text_title->text, ui_text("ending_ep1_title2"));
  EXPECT_EQ(screen.text_message->text, ui_text("ending_ep1_message2"));
  EXPECT_THAT(data.read("PlaySave_Achivenment.json"), HasSubstr(R"("id": 34)"));

  // The two waits enclose the moment seven seconds after the animation: at 6.9 the sound must not
  // have played, at 7.1 it must have.
  wait(screen.anim_ending->length() + 6.9);
  EXPECT_EQ(play("touchable"), "[]\n");
  EXPECT_THAT(service<PlayedSounds>().take_names(), Not(Contains("effect_deepSlince")));
  wait(0.2);
  EXPECT_THAT(service<PlayedSounds>().take_names(), Contains("effect_deepSlince"));
  wait_until([&] { return stage().scene_name() == "Title"; }, "the title");
}

TEST_F(EndingTest, EveryEndingFitsInEveryLanguage) {
  launch("House");
  auto& screen = at<EndingUI>("/Ending");
  for (const GameLanguage language : enum_members<GameLanguage>()) {
    // Swapping the table changes the language without a relaunch. It has to come before
    // PlayEndingScene, which fills in the texts.
    UI_Localization_Manager::instance->dic_uiTextLocalData = TextTable(kUiTextTable, language);
    for (const auto type : enum_members<EndingUI::EndingType>()) {
      screen.PlayEndingScene(type);
      EXPECT_TRUE(screen.text_title->fits() && screen.text_message->fits())
          << enum_name(type) << " in " << enum_name(language);
    }
  }
}

}  // namespace
}  // namespace game
