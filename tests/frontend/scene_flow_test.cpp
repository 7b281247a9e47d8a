/*
 * Follows the game through its scenes: from the title to the episodes, through loading into play,
 * and back by way of a restart. Scripts wait for a scene by name and then check the state, the
 * black cover and which objects of a room are there. Saves made along the way carry over to later
 * launches within a test, so the order of the steps matters.
 */
#include "frontend/scene_flow.h"

#include "device/device.h"
#include "engine/ui/image.h"
#include "front_end_test.h"

namespace game {
namespace {

using SceneFlowTest = FrontEndTest;

TEST_F(SceneFlowTest, TheTitleWaitsThreeSecondsAndThenLeadsToTheEpisodes) {
  launch("Title");
  EXPECT_EQ(text_of("/Title/~version"), "ver " + std::string(device::product_version()));
  play(R"(
    wait 2.9
    expect touch_to_start:shown false
    wait 0.2
    tap touch_to_start
    expect touch_to_start:shown false
    wait 1.4
    expect Manager_Game.playState Title
    wait 0.2
    expect Manager_Game.playState MainMenu
    expect page_episodes:shown true
    expect tab_resume:shown false
    expect tab_save:shown false
    expect tab_title:shown false
  )");
}

TEST_F(SceneFlowTest, ANewEpisodeIsAnnouncedOnce) {
  load("- include: Shell/core\n- include: Shell/fade");
  state().unLockNewEpisdoe = true;
  SceneCtrl::instance->LoadScene(SceneCtrl::SceneData::Title);
  play("until scene Title \n wait 1");
  EXPECT_TRUE(popup_says("popup_episodeNew"));
  EXPECT_FALSE(state().unLockNewEpisdoe);
}

// The two slots are made to differ. The player's own is saved in Door with the note taken and the
// box still there; then the box is taken and the arch leads to Entrance, which the automatic slot
// records. Loading the first must bring the box back, and continuing later must find it gone
// again, so loading one slot may not spoil the other.
TEST_F(SceneFlowTest, FromLaunchThroughSavingAndLoadingToContinuing) {
  launch_to_menu();
  play(R"(
    tap episode_1/~new_game
    until scene Loading
    expect /Loading/black:shown false
    until scene Play_EP1
    expect Manager_Game.playState Play
    talk
    tap obj_note
    settle
  )");
  pause_at("save");
  play("expect tab_episodes:shown false \n tap save_now \n settle");
  EXPECT_TRUE(popup_says("popup_saveDone"));
  play(R"(
    tap popup_ok
    settle
    tap tab_resume
    tap obj_box
    settle
    tap obj_arch
    settle
  )");

  pause_at("save");
  EXPECT_EQ(text_of("auto_slot/place"), ui_text("Entrance"));
  EXPECT_EQ(text_of("own_slot/place"), ui_text("Door"));
  play(R"(
    tap load_own
    until scene Loading
    expect /Loading/black:shown true
    settle
    expect obj_note/there:shown false
    expect obj_box/there:touchable true

    tap button_pause
    settle
    tap tab_title
    settle
    tap popup_cancel
    settle
    expect PlayCtrl.state State_Pause
    tap tab_title
    settle
    tap popup_ok
    until scene Title
    expect Manager_Game.playState MainMenu
  )");

  open_menu();
  play(R"(
    expect episode_1/~new_game:shown false
    tap episode_1/~continue
    settle
    expect Entrance:shown true
    expect obj_box/there:active false
    expect PlayCtrl.myBGM bgm_parlour
  )");
}

TEST_F(SceneFlowTest, ContinuingReplaysNoOpeningEventButStartingOverDoes) {
  launch_to_play();
  for (const char* room : {"Door", "Entrance"}) {
    SCOPED_TRACE(room);
    relaunch();
    open_menu();
    play("tap episode_1/~continue \n settle \n expect Dialogue_Manager.isTalk false");
    EXPECT_TRUE(at(room).is_shown());
    // Moves on to Entrance at the end of the first round, so that the second one continues from
    // there.
    if (at("Door").is_shown()) play("tap obj_arch \n settle");
  }

  relaunch();
  open_menu();
  play("tap episode_1/~start_over \n settle");
  EXPECT_TRUE(popup_says("popup_deleteSave"));
  play("tap popup_ok \n settle \n expect Dialogue_Manager.isTalk true \n expect Door:shown true");
}

TEST_F(SceneFlowTest, AnEpisodeComesOutOfTheBlackOnceAndOnlyAfterItHasSettled) {
  launch_to_menu();
  play("tap episode_1/~new_game \n until scene Play_EP1");
  // Starts at full black. For the first 28 frames the cover must be exactly 1, and from then on no
  // frame may be darker than the one before, so a second fade to black would fail. A hidden cover
  // counts as 0.
  float before = 1;
  for (int frame = 0; frame < 90; ++frame) {
    const float black = at("/Fade/black").is_shown() ? at<Image>("/Fade/black").color.a : 0;
    ASSERT_TRUE(frame < 28 ? black == 1 : black <= before) << black << " in frame " << frame;
    before = black;
    step();
  }
  EXPECT_EQ(before, 0);
}

TEST_F(SceneFlowTest, AChangeAskedForDuringAnotherIsIgnored) {
  launch_to_menu();
  tap("episode_1/~new_game");
  // Asks at three moments of one change: before the title has gone, while loading, and as soon as
  // the episode is the current scene. Neither another scene nor a restart may get through.
  for (const char* scene : {"Title", "Loading", "Play_EP1"}) {
    play(fmt::format("until scene {}", scene));
    SceneCtrl::instance->LoadScene(SceneCtrl::SceneData::Play_EP2);
    SceneCtrl::instance->RestartGame();
  }
  play("talk \n expect scene Play_EP1");
}

TEST_F(SceneFlowTest, ANewLanguageShowsAfterTheRestartFromTheTitleAndFromPlay) {
  launch_to_play();
  pause_at("settings");
  play(R"(
    repeat 2 tap text_right
    settle
    tap text_apply
    settle
    tap popup_ok
    until scene Restart
    until scene Title
    expect Manager_Game.playState Title
    expect Manager_Game.screenState Normal
  )");
  open_menu();
  EXPECT_EQ(text_of("tab_settings/label"), "Einstellungen");

  open_page("settings");
  // Only the speech is changed this time, from the title, so the German chosen before must outlast
  // a second restart.
  play("tap speech_left \n tap speech_apply \n settle \n tap popup_ok \n until scene Restart");
  open_menu();
  EXPECT_EQ(UI_Localization_Manager::instance->myLanguageVoice, GameLanguage::Korean);
  EXPECT_EQ(text_language(), GameLanguage::German);

  // However many scenes have brought copies, one of each lasting object is left.
  for (const char* name : {"Game", "Sound", "Cameras", "ToggleMenu"}) {
    const auto is_named = [&](const auto& root) { return root->name == name; };
    EXPECT_EQ(std::ranges::count_if(stage().roots(), is_named), 1) << name;
  }
  play("tap episode_1/~continue \n settle \n expect obj_note:touchable true");
}

}  // namespace
}  // namespace game
