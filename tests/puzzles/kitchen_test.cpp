// The stove, the oven, the spice jars and the bathroom's mirror, in their rooms.
#include "foundation/room_snapshot.h"
#include "puzzles/episode_test.h"
#include "puzzles/puzzle_manager.h"

namespace {

using namespace game;
using KitchenTest = EpisodeTest;

// These ids are what begin_in() and holds() take, while use() and select() go by an item's name,
// so kHose is fitted as "gas_hose".
constexpr int kHose = 22;
constexpr int kValve = 23;
constexpr int kIce = 24;
constexpr int kPantryKey = 25;
constexpr int kGreenSafe = 26;
constexpr int kBattery = 31;
constexpr int kOvenHandle = 78;

class StoveTest : public EpisodeTest {
 protected:
  void SetUp() override {
    begin_in("Kitchen_0", {kHose, kValve, kIce});
    touch("obj_stove");
  }

  void fit(std::string_view item, std::string_view on) {
    use(item, on);
    touch("obj_stove");
  }

  // After the reload the stove has to be tapped again before its looks can be checked.
  void come_back_after_dying() {
    die_and_continue();
    touch("obj_stove");
  }
};

TEST_F(StoveTest, IceMeltsOnlyOverAFlameThatNeedsHoseAndValve) {
  use("ice_block", "obj_pan");
  fit("gas_valve", "obj_valve");
  touch("obj_switch");
  EXPECT_TRUE(is_shown("obj_switch/dont"));

  // With hose and valve both fitted, the game dies before the switch is tried again. The ice has
  // to come back from the save unmelted, and no key may show yet.
  fit("gas_hose", "obj_hose");
  come_back_after_dying();
  EXPECT_TRUE(is_shown("obj_pan/ice"));
  EXPECT_FALSE(is_shown("obj_key/there"));

  touch("obj_switch");
  EXPECT_FALSE(is_shown("obj_pan/ice"));
  touch("obj_key");
  EXPECT_TRUE(holds(kPantryKey));
}

// Here the flame burns before the ice goes into the pan, the reverse of the test above.
TEST_F(StoveTest, TheKeyIsNeitherLostNorGivenTwiceAcrossSaves) {
  fit("gas_hose", "obj_hose");
  fit("gas_valve", "obj_valve");
  touch("obj_switch");
  come_back_after_dying();
  EXPECT_TRUE(is_shown("obj_switch/on"));
  EXPECT_FALSE(is_shown("obj_switch/use"));

  // One death falls between the melting and the taking of the key, the next right after the
  // taking. The key must survive the first and must not lie in the pan after the second.
  use("ice_block", "obj_pan");
  come_back_after_dying();
  touch("obj_key");
  come_back_after_dying();
  EXPECT_TRUE(holds(kPantryKey));
  EXPECT_TRUE(is_shown("obj_pan/water"));
  EXPECT_FALSE(is_shown("obj_key/there"));
}

TEST_F(KitchenTest, AnOvenWithoutALookTakesItsHandleOnTheNextVisit) {
  begin_in("Kitchen_0", {kOvenHandle});
  const auto leave_and_return = [&] {
    at("Kitchen_0").hide();
    at("Kitchen_0").show();
    settle();
  };
  // With its bare look hidden by hand, the oven shows no sign that it still lacks a handle.
  at("obj_oven/bare").hide();
  leave_and_return();
  use("oven_handle", "obj_oven");

  // Another handle must not bring the bare look back beside a later one.
  inventory().SetLoadItemData({kOvenHandle});
  for (int taps = 0; taps < 3; ++taps) {
    leave_and_return();
    EXPECT_FALSE(is_shown("obj_oven/bare")) << taps;
    touch("obj_oven");
  }
  EXPECT_TRUE(holds(kGreenSafe));
}

TEST_F(KitchenTest, TheSpiceJarsSpellEachNewCodeFromTheLeft) {
  begin_in("Kitchen_0");
  // The expected code is read from the manager anew in each pass, because the second pass runs in
  // a reloaded game that may hold another one.
  for (int launch = 0; launch < 2; ++launch) {
    touch("obj_spice_rack");
    play("read spices zoom_spices/seals \n expect $spices " +
         Manager_Puzzle::instance->ColorpuzzleRandomNum);
    const auto left_edge = [](const auto& jar) { return jar->world_position().x; };
    EXPECT_TRUE(std::ranges::is_sorted(at("zoom_spices/seals").children(), {}, left_edge));
    die_and_continue();
  }
}

TEST_F(KitchenTest, KangIsMetOnce) {
  begin_in("Kitchen_0", {kPantryKey});
  use("pantry_key", "obj_pantry_door");
  die_and_continue();
  // die_and_continue() settles without hearing anyone out, so a scene that played again would
  // still be talking here.
  play("expect RoomState.myRoom Kitchen_1 \n expect Dialogue_Manager.isTalk false");
  EXPECT_TRUE(holds(kBattery));
  EXPECT_TRUE(at("obj_choi_gun/put_away").is_active());
}

TEST_F(KitchenTest, TheMirrorShowsTheCodeOfTheDayOnlyInSteam) {
  begin_in("Restroom");
  touch("obj_mirror");
  EXPECT_FALSE(is_shown("zoom_mirror/steamed"));
  touch("button_zoom_close");

  // The state is set straight on the object, so a tap that saves has to follow, or the second pass
  // would load a room without steam.
  at<ObjectData>("obj_steam").SetMyState(1);
  touch("obj_bucket");  // saves
  for (int launch = 0; launch < 2; ++launch) {
    touch("obj_mirror");
    play("read code zoom_mirror/steamed/digits \n expect $code " +
         Manager_Puzzle::instance->doorlockRandomNum);
    die_and_continue();
  }
}

}  // namespace
