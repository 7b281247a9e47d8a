/*
 * Drives the title and pause menus by script, as a player would, and checks pages, save slots,
 * energy, settings and how well the texts fit. Most tests begin with launch_to_menu or
 * launch_to_play and then mix taps with direct looks at objects, preferences and logged errors.
 * Failures of the disk are made by a gate on the DataFolder service, which has to be lifted again
 * before a later save can succeed. Several tests relaunch, to tell what was stored from what was
 * only on the screen.
 */
#include <filesystem>

#include "engine/audio/played_sounds.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "foundation/checked_prefs.h"
#include "foundation/event_sound.h"
#include "front_end_test.h"
#include "frontend/menus/main_menu.h"

namespace game {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using MenuTest = FrontEndTest;

TEST_F(MenuTest, ATabOpensItsPageAloneAndOnlyOnce) {
  launch_to_menu();
  open_page("help");
  play("expect page_help:shown true \n expect page_episodes:shown false");
  EXPECT_EQ(at("/Menu/~marker").world_position(), at("tab_help").world_position());

  // Empties the record of the sounds made so far, so that a sound found below could come only from
  // the second tap on the open page.
  service<PlayedSounds>().take();
  open_page("help");
  EXPECT_THAT(service<PlayedSounds>().take_names(), IsEmpty());
}

TEST_F(MenuTest, ThePauseMenuCanBeLeftBothWays) {
  launch_to_play();
  pause_at("help");
  play(R"(
    expect obj_note:touchable false
    tap tab_resume
    settle
    expect obj_note:touchable true
    expect /Blur/blur:shown false
    tap button_pause
    settle
    expect page_help:shown false
    tap tab_settings
    tap tab_quit
    settle
    tap popup_ok
    until running false
  )");
}

TEST_F(MenuTest, ThePauseSignStandsOnlyUntilAPageIsChosen) {
  launch_to_play();
  // The second round shows that the sign comes back with each pause, even though a page was chosen
  // in the one before.
  for (int pause = 0; pause < 2; ++pause) {
    play("tap button_pause \n settle");
    EXPECT_TRUE(at("paused/sign").is_shown());
    for (const char* page : {"save", "energy", "achievements", "settings", "help"}) {
      open_page(page);
      EXPECT_FALSE(at("paused/sign").is_shown()) << page;
    }
    play("tap tab_resume \n settle");
  }
}

TEST_F(MenuTest, ASlotShowsItsRoomAndTimeOrIsGrey) {
  // Set before the launch, so that the automatic save gets a known time. It also shows the format:
  // month and day are padded to two digits and the hour is not, as in "2031.02.03 / 9:05".
  device.clock = DateTime::from_local({2031, 2, 3, 9, 5, 0}, 0);
  launch_to_menu();
  EXPECT_EQ(text_of("episode_1/~own_save/place"), "No Data");
  play("expect episode_1/~own_save:touchable false \n expect episode_1/~start_over:shown false");

  play("tap episode_1/~new_game \n talk");
  pause_at("save");
  EXPECT_EQ(text_of("auto_slot/time"), "2031.02.03 / 9:05");
  EXPECT_EQ(text_of("own_slot/time"), "");
  play("expect load_own:touchable false \n tap save_now \n settle \n relaunch");

  // Starting over costs the automatic slot, and never the player's own.
  open_menu();
  // The kill comes before the new game is played any further, so the automatic slot is found
  // empty. The player's own slot still counts as a game to go on with, which is why a new game is
  // not offered below although continuing is grey.
  play("tap episode_1/~start_over \n settle \n tap popup_ok \n settle \n kill");
  open_menu();
  EXPECT_EQ(text_of("episode_1/~continue/place"), "No Data");
  play(R"(
    expect episode_1/~new_game:shown false
    expect episode_1/~continue:touchable false
    tap episode_1/~own_save
    settle
    expect obj_note:touchable true
  )");
}

TEST_F(MenuTest, AStartOverThatCannotClearTheOldGameSaysSoAndStartsNothing) {
  struct Case {
    std::string name;
    std::string planted;  ///< In place of the automatic slot's play data, unless empty.
    // Decides by the name of the call and the path whether the disk does it; false makes the call
    // fail.
    Disk::Gate gate;
  };
  const Case cases[]{
      // The slot is removed as one, after its journal, which a full disk does not take.
      {"full disk", "", [](std::string_view call, auto) { return call != "write"; }},
      // A slot that cannot be read is set aside instead.
      {"damaged slot", R"({"myRoom": 2, "myItemIds": [1)",
       [](std::string_view call, auto) { return call != "rename"; }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::filesystem::remove_all(data.path());
    std::filesystem::create_directory(data.path());
    launch_to_play();
    quit();
    // Written only after quit(), so that the running game cannot save over the damaged data.
    if (!each.planted.empty()) data.write("Episode1/AutoSave_PlayData.json", each.planted);
    launch_to_menu();
    // Taken after the launch, which may itself change the folder, so the comparison below covers
    // the failed start over alone.
    const auto files = data.files();

    service<DataFolder>().set_gate(each.gate);
    play("tap episode_1/~start_over \n settle \n tap popup_ok \n settle");
    // Lifted before the second try further down, which has to succeed with the same slot.
    service<DataFolder>().set_gate(nullptr);
    EXPECT_TRUE(popup_says("popup_deleteSaveFailed"));
    EXPECT_EQ(data.files(), files);
    play("expect scene Title \n expect episode_1/~start_over:shown true");
    EXPECT_THAT(take_logged_errors(), Not(IsEmpty()));

    play("tap popup_ok \n settle \n tap episode_1/~start_over \n settle \n tap popup_ok \n talk");
    play("expect scene Play_EP1 \n expect RoomState.myRoom Door");
    quit();
    // Clears what is left in the log. Otherwise the next case could pass its check for errors on
    // the strength of this one's.
    take_logged_errors();
  }
}

// The player's own slot is saved in the room Door, and then the arch leads to another room. Had
// the failing save got through, the slot would name that other room, so "Door" on the card proves
// that the old save is still the one shown.
TEST_F(MenuTest, ASaveThatFailsSaysSoAndLeavesTheOldSlot) {
  launch_to_play();
  pause_at("save");
  play("tap save_now \n settle \n tap popup_ok \n settle \n tap tab_resume \n wait 1.5");
  play("expect save_symbol:shown false \n tap obj_arch \n settle");

  pause_at("save");
  // Refuses every call, whatever its arguments. The gate stands around the tap alone because the
  // save is tried within it.
  service<DataFolder>().set_gate([](auto&&...) { return false; });
  tap("save_now");
  service<DataFolder>().set_gate(nullptr);
  EXPECT_TRUE(popup_says("popup_saveFailed"));
  EXPECT_FALSE(at("save_symbol").is_shown());
  EXPECT_EQ(text_of("own_slot/place"), ui_text("Door"));
  EXPECT_THAT(take_logged_errors(), Not(IsEmpty()));

  // An automatic save as well.
  play("tap popup_ok \n settle \n tap tab_resume \n settle");
  // Allows a path only if "AutoSave" is not found in it, so the automatic slot's files fail and
  // the player's own could still be written.
  service<DataFolder>().set_gate(
      [](auto, const std::string& path) { return path.find("AutoSave") == path.npos; });
  play("tap button_back \n settle");
  service<DataFolder>().set_gate(nullptr);
  EXPECT_TRUE(popup_says("popup_saveFailed"));
  EXPECT_FALSE(at("save_symbol").is_shown());
  EXPECT_THAT(take_logged_errors(), Not(IsEmpty()));
}

// One short of the price, 199, must unlock nothing and cost nothing. With 400 there is enough to
// pay twice, so the two quick taps would leave 0 if each were charged; 200 shows that only the
// first was.
TEST_F(MenuTest, EpisodeTwoCostsTwoHundredOnce) {
  launch_to_menu();
  wait(2);
  state().playerEnergy = 199;
  play("expect episode_2/~new_game:touchable false \n tap unlock \n settle");
  EXPECT_TRUE(popup_says("energy_doCharge"));
  play("expect Manager_Game.playerEnergy 199 \n tap popup_ok \n settle");

  state().playerEnergy = 400;
  play("tap unlock \n tap unlock \n wait 1.2 \n expect Manager_Game.playerEnergy 200 \n relaunch");
  open_menu();
  // The relaunch before this shows that the unlocking was stored, and the one after it that the
  // episode last played is remembered.
  play("tap episode_2/~new_game \n talk \n expect StrangeRoom_0:shown true \n relaunch");
  play("expect Manager_Game.myEpisode 2");
}

// The shortage first puts up a reminder to charge, which blinks and then gives way to the usual
// help text. The second half closes the page in the middle of the blinking instead.
TEST_F(MenuTest, AShortfallBlinksTheReminderUntilThePageCloses) {
  launch_to_play();
  state().playerEnergy = 0;
  play("tap obj_note \n until page_energy:shown true \n wait 0.1");
  EXPECT_EQ(text_of("energy_count"), "0");
  EXPECT_EQ(text_of("energy_message"), ui_text("energy_doCharge"));
  play("until energy_message:shown true \n wait 2 \n expect energy_message:shown true");
  EXPECT_EQ(text_of("energy_message"), ui_text("energy_help"));

  play("tap tab_resume \n tap obj_note \n until page_energy:shown true");
  // Waits for the moment when blinking has the message hidden, then leaves. Coming back must show
  // it at once with the help text, neither still hidden nor still the reminder.
  play("until energy_message:shown false \n tap tab_help \n tap tab_energy");
  EXPECT_TRUE(at("energy_message").is_shown());
  EXPECT_EQ(text_of("energy_message"), ui_text("energy_help"));
}

using SettingsTest = FrontEndTest;

TEST_F(SettingsTest, VolumesApplyAndSurviveWhetherOrNotThePageIsOpened) {
  // The share of the greatest volume, which can be compared directly with the slider and the
  // stored preference, both running from 0 to 1.
  const auto music = [] {
    return EventSound::instance->BGM_volume / EventSound::instance->Max_BGM_volume;
  };
  launch_to_menu();
  EXPECT_FLOAT_EQ(music(), 0.5F);
  EXPECT_FLOAT_EQ(preferences().get_float("volume.sfx"), 0.9F);

  open_page("settings");
  play("drag music_slider/knob -222 0");
  // Read back from the slider because the drag lands only near 0.2. The later checks need the
  // exact value.
  const float chosen = at<Slider>("music_slider").value();
  EXPECT_NEAR(chosen, 0.2, 0.02);
  EXPECT_FLOAT_EQ(music(), chosen);
  // The music follows the knob at once, but the preference keeps its old 0.5 while the page is
  // open. The relaunch that follows therefore tests that quitting stores the new value even though
  // the page was never closed.
  EXPECT_FLOAT_EQ(preferences().get_float("volume.bgm"), 0.5F);

  // The first quit finds the page open. After that it is not opened again.
  for (int launches = 0; launches < 2; ++launches) {
    relaunch();
    EXPECT_FLOAT_EQ(music(), chosen);
  }
  open_menu();
  play("tap episode_1/~new_game \n talk");
  EXPECT_FLOAT_EQ(music(), chosen);
  EXPECT_FLOAT_EQ(preferences().get_float("volume.bgm"), chosen);
  EXPECT_FLOAT_EQ(preferences().get_float("volume.voice"), 1);
}

// From 中文(繁體), the language in use, two turns to the right pass the end of the list and come round
// to 한국어. Going left wraps back the same way. Apply is off only when the picker stands on the
// language already in use, as after the fourth turn.
TEST_F(SettingsTest, ThePickerWrapsAndForgetsWhatWasNotApplied) {
  device.locale = device::Locale::named("zh_TW");
  launch_to_menu();
  open_page("settings");
  const std::tuple<const char*, const char*, bool> turns[] = {
      {"text_right", "中文(简体)", true}, {"text_right", "한국어", true},
      {"text_left", "中文(简体)", true},  {"text_left", "中文(繁體)", false},
      {"text_left", "Español", true},
  };
  for (const auto& [arrow, label, can_apply] : turns) {
    tap(arrow);
    EXPECT_EQ(text_of("text_choice"), label);
    EXPECT_EQ(at<Button>("text_apply").interactable, can_apply) << label;
  }

  // Cancelling leaves the picker on Español, which was not applied. Opening the page anew must
  // start again from the language in use.
  play("tap text_apply \n settle \n tap popup_cancel \n settle");
  open_page("help");
  open_page("settings");
  EXPECT_EQ(text_of("text_choice"), "中文(繁體)");
  EXPECT_EQ(preferences().get_string("language"), "ChineseT");
}

TEST_F(SettingsTest, OnlyTheListedRegionsAreOfferedTheConsentForm) {
  launch_to_menu();
  for (const auto& [locale, is_offered] :
       {std::pair{"fr_FR", true}, {"de_CH", false}, {"C", false}}) {
    device.locale = device::Locale::named(locale);
    // The locale is set before each relaunch, so that the game starts with it.
    relaunch();
    MainMenu_Manager::instance->Show_MenuInTitle();
    MainMenu_Manager::instance->Click_Menu(5);
    step();
    EXPECT_EQ(at("page_settings/~privacy").is_shown(), is_offered) << locale;
  }
}

TEST_F(SettingsTest, NothingAboutTheDeviceCanBreakOutOfTheFeedbackMailsBody) {
  // A name with characters that mean something in a link. Left as it is, "&cc=x" would end the
  // body and begin a field for another recipient; escaped, it becomes "%26cc%3Dx" and stays part
  // of the text. The plus sign becomes %2B.
  device.model = "A+B &cc=x";
  launch_to_menu();
  open_page("settings");
  tap("feedback");
  ASSERT_EQ(device.opened_links.size(), 1U);
  const std::string rule(63, '-');
  const std::string& link = device.opened_links[0];
  EXPECT_THAT(link, StartsWith("mailto:support@latchkey.example?subject=&body=%0A%0A" + rule +
                               "%0AGame%20Name%20%3A%20Latchkey%0A"));
  EXPECT_THAT(link, HasSubstr("%0ADevice%C2%A0Model%C2%A0%3A%C2%A0A%2BB%20%26cc%3Dx%0A"));
  EXPECT_THAT(link, EndsWith("%0A" + rule));
}

TEST_F(MenuTest, EveryPageFitsInEveryLanguage) {
  launch_to_play();
  pause_at("save");
  // Fills the player's own slot, so that its card has a place and a time to fit in as well.
  tap("save_now");
  for (const char* language :
       {"Korean", "English", "Japanese", "ChineseT", "German", "Spanish", "ChineseS"}) {
    // A language shows only after a restart, so it is stored first and each round relaunches.
    preferences().set_string("language", language);
    relaunch();
    open_menu();
    std::string seen = play("texts \n tap episode_1/~continue \n settle \n tap button_pause");
    for (const char* page : {"save", "energy", "help", "settings"}) {
      seen += play(fmt::format("settle \n tap tab_{} \n settle \n texts", page));
    }
    seen += play("tap open_credits \n settle \n texts");
    const std::size_t misfit = seen.find("false");
    // The message begins at the last brace before the first "false", so it shows the entry of the
    // text that does not fit rather than the whole output.
    EXPECT_EQ(misfit, std::string::npos) << seen.substr(seen.rfind('{', misfit), 200);
  }
}

}  // namespace
}  // namespace game
