// The television, the gear box and the weather drums, in the rooms of the first episode.

#include "puzzles/episode_test.h"
#include "puzzles/puzzle_manager.h"
#include "puzzles/room_objects/television.h"
#include "story/dialogue/dialogue_box.h"

namespace {

using namespace game;
using enum CustomObject_TV::CDRomState;

constexpr int kPowerButton = 12;
constexpr int kEjectButton = 13;
constexpr int kSilverDisc = 14;
constexpr int kCabinetKey = 16;
constexpr int kBigGear = 17;
constexpr int kSmallGear = 18;
constexpr int kGoldDisc = 74;
constexpr int kPendantHalf = 75;
// An achievement, not an item, though it shares its number with kSilverDisc.
constexpr int kSwitchedOn = 14;

using LivingRoomTest = EpisodeTest;

class TelevisionTest : public EpisodeTest {
 protected:
  // Both buttons are fitted but not pressed, so each test starts with the set off and the tray
  // shut. The gear is there as something that does not belong in the tray.
  void SetUp() override {
    begin_in("Livingroom_0", {kPowerButton, kEjectButton, kSilverDisc, kGoldDisc, kBigGear});
    touch("obj_tv");
    use("power_button", "obj_power");
    use("eject_button", "obj_eject");
  }

  static CustomObject_TV& tv() { return at<CustomObject_TV>("zoom_tv"); }

  // Starts from the full list and erases what is not shown, so two pictures at once come back as
  // two names and fail the comparison.
  static Names screens() {
    Names shown{"noise", "channel_0", "channel_1", "channel_2", "gold_film"};
    std::erase_if(shown, [](const std::string& name) { return !is_shown("zoom_tv/~" + name); });
    return shown;
  }
};

TEST_F(TelevisionTest, ThePictureFollowsThePowerAndTheTray) {
  EXPECT_EQ(screens(), Names{}) << "fitting a button is no press";
  // Each row selects an item, if it names one, taps, and gives the pictures and the energy spent
  // afterwards; rows without a price cost 0. The rows build on each other: left from channel_0
  // wraps to channel_2, and two taps on the right lead through channel_0 to channel_1. That
  // channel outlasts both switching off and opening the tray. The gold disc changes nothing while
  // the tray is shut with the silver one inside.
  const struct {
    std::string_view item, tapped;
    Names screens;
    int price = 0;
  } steps[]{
      {"", "Button_Power", {"noise"}},
      {"", "Button_Eject", {"noise"}},
      {"big_gear", "CDRom", {"noise"}},
      {"silver_disc", "CDRom", {"channel_0"}, 1},
      {"", "Button_Left", {"channel_2"}},
      {"", "Button_Right", {"channel_0"}},
      {"", "Button_Right", {"channel_1"}},
      {"gold_disc", "CDRom", {"channel_1"}},
      {"", "Button_Power", {}},
      {"", "Button_Power", {"channel_1"}},
      {"", "Button_Eject", {"noise"}},
      {"", "Button_Eject", {"channel_1"}},
      {"", "Button_Eject", {"noise"}},
      {"", "CDRom", {"noise"}, 1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(&step - steps);
    // Taken anew for each row, so that a price is charged to its own step: 1 for putting the disc
    // in, and 1 for taking it out.
    const int before = energy();
    if (!step.item.empty()) select(step.item);
    touch(step.tapped);
    EXPECT_EQ(screens(), step.screens);
    EXPECT_EQ(before - energy(), step.price);
  }
  EXPECT_EQ(tv().m_cdRomState, Open_Empty);
  // Five items at the start, less the two fitted buttons, leaves the gear and both discs.
  EXPECT_EQ(inventory().dic_myItems.size(), 3);
  EXPECT_TRUE(holds(kSilverDisc));
  EXPECT_TRUE(is_achieved(kSwitchedOn));
}

TEST_F(TelevisionTest, NoTapOnTheMenuOrAnyOtherWindowReachesIt) {
  // Found while the button is uncovered. The taps below go to this point and not to the button's
  // path, so whatever lies on top gets them first.
  const engine::vec2 power = point_on("Button_Power");
  const auto expect_deaf = [&](std::string_view window) {
    const bool was_on = tv().isPower;
    tap(power);
    settle();
    EXPECT_EQ(tv().isPower, was_on) << window;
  };

  play_list("obj_eject/missing");
  settle();
  // Without a running event the loop below would end at once and prove nothing. Its taps also move
  // the remark along, so the tap that closes it is checked too.
  ASSERT_TRUE(ctrl().isDoEvent);
  while (ctrl().isDoEvent) expect_deaf("a remark");

  touch("button_zoom_hint");
  expect_deaf("the hint");
  // The tap on the power button may itself have closed the hint.
  if (ctrl().isShowHint) touch("button_hint_close");

  select("silver_disc");
  touch("button_inspect");
  expect_deaf("the item view");
  touch("button_item_close");

  touch("Button_Eject");
  // With no energy left the disc cannot be paid for, so the menu opens, the tray stays empty and
  // the disc stays in the bar.
  energy() = 0;
  use("gold_disc", "CDRom");
  ASSERT_EQ(ctrl().state, STATE::State_Pause) << "a shortfall opens the menu";
  expect_deaf("the menu");
  EXPECT_EQ(tv().m_cdRomState, Open_Empty);
  EXPECT_TRUE(holds(kGoldDisc));
}

// Dies once after the disc goes in and once after it comes out. Each time the disc must be in just
// one place: gone from the bar first, then back in the bar with the tray open and empty.
TEST_F(TelevisionTest, ADiscIsInTheTrayOrInTheBarAfterAnyCrash) {
  touch("Button_Eject");
  use("silver_disc", "CDRom");
  die_and_continue();
  EXPECT_FALSE(holds(kSilverDisc));

  touch("obj_tv");
  touch("Button_Eject");
  touch("CDRom");
  die_and_continue();
  EXPECT_TRUE(holds(kSilverDisc));
  touch("obj_tv");
  EXPECT_EQ(tv().m_cdRomState, Open_Empty);
}

// The shut tray has no line of its own: whatever it lacks, the eject button or the power, the
// sockets beside it say so, and with both fitted the eject button opens it.
TEST_F(LivingRoomTest, TheTelevisionSaysWhatItLacksWhereItLacksIt) {
  begin_in("Livingroom_0", {kPowerButton, kEjectButton});
  touch("obj_tv");
  // Gives 0 when nobody talks, the number of the group whose first line begins the shown text, or
  // -1 for a text that matches none. It can only recognise a group while its first line is still
  // up.
  const auto said = [] {
    const Dialogue_Manager& dialogue = *Dialogue_Manager::Instance();
    if (!dialogue.isTalk) return 0;
    for (const auto& [group, lines] : dialogue.dic_AllDialogue) {
      if (!lines.empty() && dialogue.myText->text.starts_with(lines.front().talk)) return group;
    }
    return -1;
  };
  const struct {
    std::string_view item, tapped;
    int says;
  } steps[]{
      {"", "obj_tray/~CDRom", 0},       {"", "obj_eject", 1312},    {"", "obj_power", 1311},
      {"eject_button", "obj_eject", 0}, {"", "obj_tray/~CDRom", 0}, {"", "obj_power", 1311},
      {"power_button", "obj_power", 0}, {"", "obj_tray/~CDRom", 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(&step - steps);
    if (!step.item.empty()) select(step.item);
    // A plain tap and not touch(), which would sit through the remark before said() could read it.
    // The talk() at the end clears it for the next row.
    tap(step.tapped);
    settle();
    EXPECT_EQ(said(), step.says);
    talk();
  }
}

TEST_F(TelevisionTest, TheGoldDiscShowsTonightsCodeAndBringsItsSceneOnce) {
  touch("Button_Eject");
  use("gold_disc", "CDRom");
  // Power is a toggle and is pressed once here, so the set has to be off before each call.
  const auto watch = [&] {
    touch("Button_Power");
    play("read code pendant_code \n expect Manager_Puzzle.pendantLockRandomNum $code");
  };
  watch();

  // Quitting in front of it must neither play the scene nor lose it.
  options.scene = "Title";
  relaunch();
  die_and_continue();
  EXPECT_FALSE(holds(kPendantHalf));
  touch("obj_tv");
  watch();
  // Closing the view after the code was shown is what brings the scene, and with it the pendant
  // half. Until then the bar must not hold it.
  touch("button_zoom_close");
  EXPECT_TRUE(holds(kPendantHalf));

  die_and_continue();
  EXPECT_TRUE(is_shown("obj_hall_door/late"));
  touch("obj_tv");
  watch();
  // Not touch(), which would hear out a scene that came a second time and so hide it. One second
  // later the player must be free to search.
  play("tap button_zoom_close \n wait 1");
  EXPECT_TRUE(ctrl().is_searching());
}

TEST_F(LivingRoomTest, TheGearDoorOpensOnceEvenIfTheGameDiesWhileTheGearsTurn) {
  begin_in("Livingroom_1", {kBigGear, kSmallGear});
  reach("obj_gear_door");
  touch("obj_gear_door");
  use("small_gear", "obj_small_axle");
  EXPECT_FALSE(is_shown("obj_gear_door/open"));

  // use() would sit through the turning. With a tap alone, the wait below can catch the driver
  // just past 10 degrees, and the game dies in the middle of the movement.
  select("big_gear");
  tap("obj_big_axle");
  wait_until([] { return at("works/driver").euler().z > 10; }, "the gears to turn");
  die_and_continue();
  EXPECT_FALSE(holds(kBigGear));

  // Counted after the crash and before the door is tapped, so the opening must add exactly one,
  // and the reload after it none.
  const int unlocks = ctrl().count_unlock;
  reach("obj_gear_door");
  touch("obj_gear_door");
  EXPECT_TRUE(is_shown("obj_gear_door/open"));
  die_and_continue();
  EXPECT_TRUE(is_shown("obj_gear_door/open"));
  EXPECT_EQ(ctrl().count_unlock, unlocks + 1);
}

TEST_F(LivingRoomTest, TheOpenShapeBoxShowsTheChannelsThatOpenedIt) {
  begin_in("Livingroom_1");
  reach("obj_shape_box");
  touch("obj_shape_box");
  touch("obj_shape_lock");
  std::string code = play("print Boards/shape_box:PuzzleShape.successNum");
  // The printed answer holds more than the number, so just its digits are kept.
  std::erase_if(code, [](char c) { return c < '0' || c > '9'; });
  play("include tests/playthroughs/parts/boards/shape_box.play \n talk");
  // Both passes compare with the code noted before the box was solved, since the counters have to
  // keep it across a reload. The weather drums below must instead follow the manager's number of
  // each load.
  for (int load = 0; load < 2; ++load) {
    play("read counters obj_shape_box/open \n expect $counters " + code);
    die_and_continue();
  }
}

TEST_F(LivingRoomTest, TheWeatherDrumsShowTheKitchensCodeOfEachLoad) {
  begin_in("Livingroom_2", {kCabinetKey});
  use("cabinet_key", "obj_weather_cabinet");
  for (int load = 0; load < 2; ++load) {
    touch("obj_weather_cabinet");
    play("read code drums \n expect Manager_Puzzle.kichenlockRandomNum $code");
    die_and_continue();
  }
}

}  // namespace
