// What one press of the back key does in each state. The depths of the second menu in play are in
// development_test.cpp.

#include "foundation/game_state.h"
#include "puzzles/puzzle_manager.h"
#include "services/review.h"
#include "story/tutorial/tutorial.h"
#include "support/game_test.h"

namespace game {
namespace {

// One state to press the key in. The script in before must stop at the very moment of the press,
// so it ends without settle where something still has to be moving.
struct Case {
  const char* name;
  const char* scene;
  std::string before;        ///< The script that leads to the state...
  std::string after;         ///< ...and the one that must hold after the press.
  void (*then)() = nullptr;  ///< Follows `before`, where no tap of these scenes leads.
};

// PrintToStringParamName builds the test names through this, so each name must be unique and hold
// just letters, digits or underscores.
void PrintTo(const Case& state, std::ostream* out) { *out << state.name; }

// The order of these strings matters: objects in one file are initialised from top to bottom, so
// the pieces have to stand above those built from them, and all of them above kCases.
const std::string kMenu = "settle \n tap touch_to_start \n settle \n";
// The back key cuts the opening scene short and the talk leads to a popup, which kPorch cancels
// and kTutorial accepts.
const std::string kOffer = "until PlayCtrl.isSkipEventScene true \n back \n talk \n";
const std::string kPorch = kOffer + "tap popup_cancel \n settle \n";
const std::string kTutorial = kOffer + "tap popup_ok \n settle \n";
const std::string kCloseUp = "tap obj_drain \n settle \n";
const std::string kItemView =
    "tap obj_box \n settle \n tap slot_1 \n tap button_inspect \n settle \n";

const std::string kNoPopup = "expect PopupWindow.isShow false \n";
// Accepting the popup must end the game, which tells the quit question from other popups.
const std::string kQuitPrompt = "settle \n tap popup_ok \n until running false";
const std::string kBackInRoom = "settle \n expect PlayCtrl.state State_Search \n" + kNoPopup;

// Some cases differ in one thing only. Dialogue is pressed inside a close-up and must end the talk
// alone, leaving isZoomSearch true, while CloseUp leaves the close-up itself. TutorialCloseUp and
// TutorialSearchCloseUp run the same script, but the key leaves the close-up only once the
// kFindRing step is shown. In Question and Notice the press closes the popup that is up; in
// FadingTitle and Loading it must open none.
const Case kCases[] = {
    {"Title", "Title", "settle", kQuitPrompt},
    {"FadingTitle", "Title", "settle \n tap touch_to_start", kNoPopup},
    {"Menu", "Title", kMenu, kQuitPrompt},
    {"MenuAtDepthTwo", "Title", kMenu, kNoPopup + "expect Manager_Game.screenState Menu_Depth_1",
     [] { Manager_Game::instance->screenState = ScreenState::Menu_Depth_2; }},
    {"Credits", "Title", kMenu + "tap tab_settings \n settle \n tap open_credits",
     kNoPopup + "expect page_settings/credits:shown false"},
    {"Question", "Title", kMenu + "back", kNoPopup + "wait 1 \n expect running true"},
    {"Notice", "Title", kMenu + "tap unlock", kNoPopup},
    {"Loading", "Title", kMenu + "tap episode_1/~new_game \n until scene Loading",
     "until scene Play_EP1 \n" + kNoPopup},

    {"Room", "House", "settle", "expect PlayCtrl.state State_Pause"},
    {"Paused", "House", "tap button_pause", kNoPopup + "expect PlayCtrl.state State_Pause"},
    {"RunningEvents", "House", "tap obj_arch \n until PlayCtrl.state State_DoEvent", kBackInRoom},
    {"CloseUp", "House", kCloseUp, kBackInRoom + "expect PlayCtrl.isZoomSearch false"},
    {"Dialogue", "House", kCloseUp + "tap obj_grate \n settle",
     kBackInRoom + "expect PlayCtrl.isZoomSearch true"},
    {"ItemView", "House", kItemView, kBackInRoom},
    {"Hint", "House", kItemView + "tap item_hint_1 \n settle \n expect PlayCtrl.isShowHint true",
     "settle \n expect PlayCtrl.isShowHint false \n expect PlayCtrl.state State_ItemView"},
    {"Review", "House", "settle", kBackInRoom + "expect ReviewCtrl.isShow false",
     [] { ReviewCtrl::instance->Show_ReviewPopup(); }},

    {"Cutscene", "Play_EP1", "until PlayCtrl.isSkipEventScene true",
     "wait 4 \n expect /Cutscenes/intro:shown false"},
    {"Board", "Play_EP1", kPorch, kBackInRoom,
     [] { Manager_Puzzle::instance->StartPuzzle(PUZZLE::Password, false, false); }},
    {"TutorialStep", "Play_EP1", kTutorial, kBackInRoom + "expect TutorialCtrl.isShow true"},
    {"TutorialCloseUp", "Play_EP1",
     kTutorial + "tap obj_bell \n talk \n tap button_sweep \n settle \n tap obj_pot \n settle",
     "settle \n expect PlayCtrl.isZoomSearch true"},
    {"TutorialSearchCloseUp", "Play_EP1",
     kTutorial + "tap obj_bell \n talk \n tap button_sweep \n settle \n tap obj_pot \n settle",
     "settle \n expect PlayCtrl.isZoomSearch false",
     [] { TutorialCtrl::instance->Show_Tutorial(tutorial_step::kFindRing); }},
};

class BackKeyTest : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(BackKeyTest, DoesTheOneThingThatFits) {
  const Case& state = GetParam();
  launch(state.scene);
  wait(0.6);
  play(state.before);
  // Settles only after a then, as settling in general would end the fade or the load that
  // FadingTitle and Loading press in.
  if (state.then) {
    state.then();
    settle();
  }
  back();
  // The script does its own waiting; one without settle, as in Paused, checks right after the
  // press.
  play(state.after);
}

INSTANTIATE_TEST_SUITE_P(In, BackKeyTest, testing::ValuesIn(kCases),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
