// The second menu and the debug panels, in the scene that shows them.

#include "front_end_test.h"

namespace game {
namespace {

class DevelopmentTest : public FrontEndTest {
 protected:
  DevelopmentTest() {
    launch("Development");
    settle();
  }
};

TEST_F(DevelopmentTest, TheToggleMenuKeepsTheDepthThatTheBackKeyClimbs) {
  // Walks the depths in turn: the menu is depth 1 and an open page depth 2. Back closes the page
  // and releases its toggle, and a second back at depth 1 asks whether to quit.
  play(R"(
    tap toggle_menu
    back
    expect PopupWindow.isShow false     # not while the menu moves
    settle
    expect Manager_Game.screenState Menu_Depth_1
    expect PlayCtrl.state State_Pause
    expect toggle_episodes:shown false

    tap toggle_help
    settle
    expect Manager_Game.screenState Menu_Depth_2
    tap toggle_energy
    expect toggle_save:touchable false  # until one page has gone and the next has come
    expect /ToggleMenu/~page_help:shown true
    settle
    expect /ToggleMenu/~page_help:shown false
    expect /ToggleMenu/~page_energy:shown true

    back
    expect Manager_Game.screenState Menu_Depth_1
    expect /ToggleMenu/~page_energy:shown false
    expect toggle_energy:Toggle.is_on false
    settle
    back
  )");
  EXPECT_TRUE(popup_says("popup_quitGame"));
  // The first back closes that question. Resume then leaves from depth 2 straight to play, and the
  // menu must come up again without the page that was open.
  play(R"(
    back
    settle
    tap toggle_energy
    settle
    tap toggle_menu_resume
    settle
    expect Manager_Game.screenState Normal
    expect PlayCtrl.state State_Search
    expect button_pause:touchable true
    tap toggle_menu
    settle
    expect /ToggleMenu/~page_energy:shown false
    expect toggle_energy:touchable true
  )");
}

TEST_F(DevelopmentTest, ThePanelsReachTheWalletTheLogAndTheBar) {
  play(R"(
    tap spend_2
    tap grant_10
    tap log_energy
    expect talk_end:touchable false
    tap talk_start
    settle
    expect /Inventory/~slot_1:touchable false
    tap talk_end
  )");
  // The starting 50 - 2 + 10 gives 58; the entry begins with its line break.
  EXPECT_EQ(text_of("/Debug/log"), "\nSave cloud energy : 58");

  tap(vec2(15, 15));
  step();
  const vec3 marker = at("text_end").position;
  EXPECT_GT(marker.y, 300);
  EXPECT_EQ(marker.z, -30);

  // Once the log has run past its box, the place after it lies outside too.
  play("repeat 24 tap log_energy");
  tap(vec2(15, 15));
  step();
  // A place outside the box is refused with an error, and the marker keeps its last position.
  EXPECT_EQ(at("text_end").position, marker);
  EXPECT_THAT(take_logged_errors(), testing::ElementsAre("Out of text bound"));

  // One short of 10: nothing is taken and the energy page comes up instead.
  state().playerEnergy = 9;
  play("tap spend_10 \n settle \n expect /Menu/~page_energy:shown true");
  EXPECT_EQ(state().playerEnergy, 9);
}

}  // namespace
}  // namespace game
