// Attempts to break the real tutorial, at each point of the real playthrough.
#include "story/tutorial/tutorial.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/storage/resources.h"
#include "foundation/game_state.h"
#include "play/events/play_ctrl.h"
#include "play/inventory/inventory.h"
#include "support/game_test.h"

using namespace game;

namespace {

class TutorialTest : public GameTest {
 protected:
  // Goes through the title page into a new game, leaves the opening scene with the back key once
  // it can be skipped, and reads on until the tutorial is offered. That popup is still open when a
  // test begins.
  void SetUp() override {
    launch();
    play(R"(
      include tests/playthroughs/parts/launch.play
      tap episode_1/~new_game
      until PlayCtrl.isSkipEventScene true
      back
      talk)");
  }

  /// The playthrough from the offer up to where `step` has just come up.
  void play_up_to(int step) {
    const std::string script = *Resources({"tests/playthroughs/parts"}).read("ep1_porch.play");
    // The line breaks on both sides keep step 1 from matching steps 10 to 19. The script is cut
    // right behind this line, so it has to contain one for every step that is asked for.
    const std::string mark = "\nexpect TutorialCtrl.tutorialOder " + std::to_string(step) + "\n";
    play(script.substr(0, script.find(mark) + mark.size()));
  }

  /// Its text, its spotlights or their hands.
  static bool is_in_sight() {
    const auto& spotlights = TutorialCtrl::instance->pocus;
    return at("/Tutorial/guidance/overlay").is_shown() ||
           std::ranges::any_of(spotlights, [](const auto& focus) { return focus->is_shown(); });
  }

  // Does nothing and gives false if the object cannot be touched just now, where a plain tap could
  // fail the test. Dialogue that the tap brings up is read away, so that it does not block the
  // next one.
  bool try_to_tap(const std::string& path) {
    if (play("print " + path + ":touchable") != "true\n") return false;
    tap(path);
    talk();
    return true;
  }

  // `row` is the start of a slot's name: "slot_" leads to slot_1, slot_2 and slot_3. Nothing is
  // tapped if none of them holds the item.
  void select(int item, const std::string& row) {
    for (const char* slot : {"1", "2", "3"}) {
      const std::string path = row + slot;
      if (play("print " + path + ":Inventory_Slot.myItemId") == std::to_string(item) + "\n") {
        try_to_tap(path);
      }
    }
  }

  /// Goes round doing everything that leads on, as far as the game lets it be done just now.
  void find_the_way_in() {
    // No order of steps is assumed: what cannot be done in one round is tried again in the next,
    // and reaching the Entrance ends the search. Twelve rounds without getting there fail the
    // test.
    for (int round = 0; round < 12; ++round) {
      if (play("print RoomState.myRoom") == "\"Entrance\"\n") return;
      for (const char* path :
           {"popup_ok", "tab_resume", "button_hint_close", "tutorial_finish", "obj_bell",
            "button_sweep", "obj_pot", "obj_winding_key", "obj_lantern", "obj_crank", "obj_basket",
            "obj_drain", "obj_signet_ring", "button_zoom_close"}) {
        try_to_tap(path);
      }
      // Each item with the object it is used on. An item that is not held yet is left for a later
      // round.
      for (const auto& [item, target] :
           {std::pair{6, "obj_clock"}, {4, "obj_winch"}, {7, "obj_door"}}) {
        if (!Inventory_Manager::instance->check_iteminfo(item)) continue;
        select(item, "slot_");
        try_to_tap(target);
      }
      for (const int item : {5, 10}) inspect(item);
    }
    FAIL() << "stuck at step " << TutorialCtrl::instance->tutorialOder;
  }

  void inspect(int item) {
    select(item, "slot_");
    try_to_tap("button_inspect");
    // Turns the item by dragging for as long as the note is in view, but gives up after six drags.
    for (int turns = 0; turns < 6 && at("porch_note").is_shown(); ++turns) {
      play("drag 800 540 1000 540");
    }
    // Item 36 has to be selected before the seal is tapped.
    select(36, "strip_");
    for (const char* path : {"wren_box_seal", "wren_box_key", "item_hint_1", "button_hint_close",
                             "button_item_close"}) {
      try_to_tap(path);
    }
    wait(3);
  }
};

TEST_F(TutorialTest, CanBeDeclined) {
  play("tap popup_cancel \n settle");
  EXPECT_FALSE(at("/Tutorial/guidance").is_shown());
  find_the_way_in();
  // Getting in without the tutorial must not count as having done it.
  EXPECT_FALSE(PlayCtrl::instance->isTutorialDone);
}

TEST_F(TutorialTest, ACrankSelectedBeforeItsStepDoesNotTrapThePlayer) {
  // The crank's own step is still to come here. Picking it up and selecting it already must start
  // an event and carry the tutorial on to step 12.
  play_up_to(10);
  play(R"(
    tap obj_crank
    until slot_2:Inventory_Slot.myItemId 4
    until slot_2:touchable true
    tap slot_2
    expect PlayCtrl.isDoEvent true
    settle
    expect TutorialCtrl.tutorialOder 12)");
}

// Runs its tests once for each step, starting at the moment that step has come up.
class AtEachStep : public TutorialTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    play_up_to(GetParam());
  }
};

TEST_P(AtEachStep, StrayTapsAndTheBackKeyLeaveAWayOn) {
  // Seeded with the step, so a failing run can be repeated with the same taps and pauses.
  Random stray(GetParam());
  for (int i = 0; i < 40; ++i) {
    tap(vec2(stray.real(0, 1920), stray.real(0, 1080)));
    // On the first tap and every fifth after it, eight times in all.
    if (i % 5 == 0) back();
    wait(stray.real(0, 0.5F));
  }
  // The last stray tap may have left a dialogue open, which would block the search.
  talk();
  find_the_way_in();
  EXPECT_TRUE(PlayCtrl::instance->isTutorialDone);
}

TEST_P(AtEachStep, QuittingLeavesAWayOn) {
  kill();
  // Continues from the saved game, so the way in has to be found with what was saved by this step.
  play("include tests/playthroughs/parts/launch.play \n tap episode_1/~continue \n talk");
  find_the_way_in();
}

// The end of the range is left out: the steps run from 0 to kCount - 1.
INSTANTIATE_TEST_SUITE_P(, AtEachStep, testing::Range(0, tutorial_step::kCount));

/// A step that costs energy, and the taps that would pay.
using Purchase = std::pair<int, const char*>;
class WithoutEnergy : public TutorialTest, public testing::WithParamInterface<Purchase> {};

TEST_P(WithoutEnergy, TheEnergyPageOpensAndTheTutorialGoesOnAfterwards) {
  play_up_to(GetParam().first);
  // Only now, because steps on the way cost energy too: step 16 lies behind the purchases of steps
  // 1, 3 and 5.
  Manager_Game::instance->playerEnergy = 0;
  play(GetParam().second);
  play("until page_energy:shown true \n settle");
  EXPECT_FALSE(is_in_sight()) << "under the page, which hides it and takes every tap";
  // With energy again, the interrupted step must be able to finish, and the tutorial with it.
  Manager_Game::instance->AddEnergy(50);
  find_the_way_in();
  EXPECT_TRUE(PlayCtrl::instance->isTutorialDone);
}

// The last purchase takes two taps, since the item in the strip has to be selected before it is
// used on the seal.
INSTANTIATE_TEST_SUITE_P(, WithoutEnergy,
                         testing::Values(Purchase{1, "tap button_sweep"},
                                         Purchase{3, "tap obj_winding_key"},
                                         Purchase{5, "tap obj_clock"},
                                         Purchase{16, "tap item_hint_1"},
                                         Purchase{20, "tap strip_2 \n tap wren_box_seal"}));

TEST_F(TutorialTest, TheStepThatStaysThroughEventsEndsWithTheFind) {
  play_up_to(tutorial_step::kFindRing);
  // Sweeping and opening the drain both start events, and the guidance has to outlast them. Only
  // the ring's own find takes it away, until step 19 brings it back.
  play("tap button_sweep \n settle \n tap obj_drain \n settle");
  EXPECT_TRUE(is_in_sight());
  play("tap obj_signet_ring \n until FoundItem/found:shown true");
  EXPECT_FALSE(is_in_sight());
  play("talk \n expect TutorialCtrl.tutorialOder 19");
  EXPECT_TRUE(is_in_sight());
}

TEST_F(TutorialTest, TheSearchHintPutsTheStepAsideForTwoSecondsForFree) {
  play_up_to(tutorial_step::kFindRing);
  // Looks 1.8 and 2.2 seconds after the tap, on either side of the two seconds. The energy noted
  // at the start must be unchanged at the end.
  play(R"(settle
          note before Manager_Game.playerEnergy
          tap button_eye
          wait 1.8
          expect TutorialCtrl.isShow false
          wait 0.4
          expect TutorialCtrl.isShow true
          expect Manager_Game.playerEnergy $before)");
}

}  // namespace
