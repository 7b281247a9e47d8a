// The five puzzle screens of episode 2, opened from their close-ups and worked by taps.
#include "puzzles/screens/episode_2_test.h"

namespace {

using enum game::ROOMTYPE;

struct Screen {
  std::string name;
  game::ROOMTYPE room;
  std::string thing;  ///< Leads to the close-up,
  std::string lock;   ///< in which this look opens the screen.
  std::string first_half;
  std::string second_half;
  bool remembers;        ///< The first half still counts after leaving.
  std::string in_vain;   ///< Wrong, and leaves the screen as it was found.
  std::string unlocked;  ///< The look that its list brings about.
};

// Gives gtest a readable name for the parameter in its messages.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// Each half is a list of taps in order, parted by spaces, and the two together solve the screen.
// The vain attempts undo themselves or are refused: bag_locker turns a wheel down and up again,
// middle_door_lock gets its solution backwards, and blind_device gets its own with "up" for the
// last "down". In colour_lock each key is tapped twice.
const std::vector<Screen> kScreens{
    {"bag_locker", StrangeRoom_0, "obj_tool_bag", "obj_bag_lock/shut",
     "wheel_0/up wheel_0/up wheel_2/down wheel_2/down wheel_2/down",
     "wheel_1/up wheel_1/up wheel_1/up wheel_1/up wheel_1/up wheel_3/down", true,
     "wheel_3/down wheel_3/up", "obj_tool_bag/open"},
    {"light_switch", StrangeRoom_0, "obj_light_panel", "obj_switches/ready",
     "switch_6/knob switch_15/knob switch_6/knob", "switch_10/knob switch_6/knob", true,
     "switch_10/knob switch_10/knob switch_10/knob switch_10/knob switch_10/knob switch_10/knob",
     "obj_frieze/lit"},
    {"middle_door_lock", StrangeRoom_0, "obj_middle_door", "obj_buttons/ready", "key wren",
     "snowflake gear", false, "gear snowflake wren key", "obj_middle_door/open"},
    {"colour_lock", StrangeRoom_1, "obj_hatch", "obj_hatch_lock/ready",
     "triangle/1 square/2 square/5 circle/3", "triangle/4 square/3 circle/4", true,
     "circle/5 triangle/1 square/2 square/5 circle/3 triangle/4 square/3 circle/4 "
     "triangle/1 square/2 square/5 circle/3 triangle/4 square/3 circle/4 circle/5",
     "obj_hatch/open"},
    {"blind_device", Livingroom_0, "obj_blind", "obj_control/plain", "right right up left",
     "up right right down", false, "right right up left up right right up", "obj_blind/up"},
};

class ScreenTest : public Episode2Test, public testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    start_in(screen.room);
    give_look(screen.lock);
    tap(screen.thing);
    settle();
    open();
  }

  // ASSERT_TRUE leaves just this function. A failure during SetUp() keeps the test body from
  // running, but after a later call the test goes on.
  void open() {
    tap(screen.lock);
    settle();
    ASSERT_TRUE(is_open());
  }

  bool is_open() const { return is_shown("/Screens/" + screen.name); }
  bool is_unlocked() const { return at(screen.unlocked).is_active(); }
  void enter(const std::string& keys) { tap_each("/Screens/" + screen.name, keys); }
  void solve() { enter(screen.first_half + " " + screen.second_half); }

  // Bound while the fixture is being built, which works because gtest sets the parameter first.
  const Screen& screen = GetParam();
};

TEST_P(ScreenTest, IsFailedLeftHalfwayReopenedAndSolved) {
  EXPECT_THAT(hud_buttons(), testing::IsEmpty());
  // The vain attempt comes first, so the first half counts only if the screen is really back as it
  // was found.
  enter(screen.in_vain);
  settle();
  enter(screen.first_half);
  tap("button_exit");
  settle();
  EXPECT_FALSE(is_open());
  EXPECT_FALSE(is_unlocked());
  EXPECT_THAT(hud_buttons(), testing::Contains("zoom_close"));

  open();
  // A screen that remembers is finished by the second half alone: bag_locker keeps wheel_0 and
  // wheel_2 where they were turned. One that forgets gets its first half again, after another vain
  // attempt.
  if (!screen.remembers) {
    enter(screen.in_vain);
    settle();
    enter(screen.first_half);
  }
  // Found before the last taps, because the exit is covered once the success begins. A tap there
  // must neither close the screen nor cut short what leads to the unlocking.
  const engine::vec2 exit = point_on("button_exit");
  enter(screen.second_half);
  tap(exit);
  wait(0.5);
  EXPECT_TRUE(is_open()) << "the exit is covered during a success";
  EXPECT_FALSE(is_unlocked());
  talk();
  EXPECT_FALSE(is_open());
  EXPECT_TRUE(is_unlocked());
}

// solve() does not settle at the end, so the first press already falls into the success. The loop
// stops at the unlocking or after 600 frames, and a press may have left the menu open, which is
// then closed before the checks.
TEST_P(ScreenTest, BackKeyOnEveryFrameOfASuccessLosesNothing) {
  solve();
  for (int frame = 0; frame < 600 && !is_unlocked(); ++frame) back();
  talk();
  if (ctrl().state == STATE::State_Pause) play("tap tab_resume \n talk");

  EXPECT_FALSE(is_open());
  EXPECT_THAT(hud_buttons(), testing::Contains("pause"));
  die_and_continue();
  EXPECT_TRUE(is_unlocked());
}

// The screen's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, ScreenTest, testing::ValuesIn(kScreens),
                         [](const auto& each) { return each.param.name; });

class MiddleDoorTest : public Episode2Test {
 protected:
  void SetUp() override {
    start_in(StrangeRoom_0);
    give_look("obj_buttons/ready");
    play("tap obj_middle_door \n settle \n tap obj_buttons \n settle");
  }
};

TEST_F(MiddleDoorTest, TakesNoPressesWhileItBlinksItsRefusal) {
  const engine::vec2 gear = point_on("middle_door_lock/gear");
  tap_each("middle_door_lock", "gear gear gear gear");
  EXPECT_TRUE(is_shown("middle_door_lock/refused"));
  // This press falls into the refusal and must be dropped. If it counted, the solution below would
  // start one key late, as gear, key, wren, snowflake, and be refused again.
  tap(gear);
  settle();
  EXPECT_FALSE(is_shown("middle_door_lock/refused"));
  EXPECT_THAT(sounds("sfx_device"), testing::ElementsAre("sfx_device_error"));

  tap_each("middle_door_lock", "key wren snowflake gear");
  talk();
  EXPECT_EQ(game::RoomState::instance->myRoom, StrangeRoom_1);
}

// The menu opens after the right keys but before the door has led on. Eight seconds in the menu
// must not move the player; the rest of the list runs after the resume.
TEST_F(MiddleDoorTest, ItsListWaitsWhileTheMenuIsOpen) {
  tap_each("middle_door_lock", "key wren snowflake gear");
  play("back \n wait 0.1 \n back \n wait 8");
  EXPECT_EQ(ctrl().state, STATE::State_Pause);
  EXPECT_EQ(game::RoomState::instance->myRoom, StrangeRoom_0);

  play("tap tab_resume \n talk");
  EXPECT_EQ(game::RoomState::instance->myRoom, StrangeRoom_1);
}

}  // namespace
