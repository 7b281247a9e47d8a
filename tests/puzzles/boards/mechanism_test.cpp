// The boards whose pieces move: books and tiles, frames, the boiler and the fuse box.

#include "puzzles/boards/board_test.h"

namespace {

class Mechanisms : public BoardTest {
 protected:
  // A lifted piece has scale 120 and order 32, so one that is still sinking fails on its scale
  // even if its order is already back.
  static bool is_at_rest(const std::string& piece) {
    return at(piece).scale == engine::vec3(90) && picture(piece).order == 31;
  }

  // Joins the last character of each active lamp's name in child order, so lamp_1, lamp_2 and
  // lamp_3 give "123" and a dark board gives an empty string. This works only while lamp numbers
  // have one digit.
  static std::string lit_lamps() {
    std::string lit;
    for (const auto& lamp : at("Boards/boiler/lamps").children()) {
      if (lamp->is_active()) lit += lamp->name.back();
    }
    return lit;
  }

  /// Turns each piece of the fuse box to its angle.
  void lay(const std::vector<std::pair<std::string, int>>& angles) {
    for (const auto& [piece, angle] : angles) {
      play(fmt::format("until {0}:rotation.2 {1} tap {0}", "Boards/fuse_box/pieces/" + piece,
                       angle));
    }
  }
};

const std::string kBook3 = "Boards/bookshelf/pieces/3";
const std::string kBook4 = "Boards/bookshelf/pieces/4";
const std::string kBook7 = "Boards/bookshelf/pieces/7";

TEST_F(Mechanisms, TwoPiecesChangePlacesAndNothingInterrupts) {
  open("BookShelf");
  const engine::vec3 left = at(kBook3).position;
  const engine::vec3 right = at(kBook4).position;
  tap(kBook3);
  settle();
  EXPECT_EQ(at(kBook3).scale.x, 120);
  EXPECT_EQ(picture(kBook3).order, 32);

  // Worked out before the swap starts, so that the loop taps one fixed point while the pieces
  // move.
  const engine::vec2 third = point_on(kBook7);
  tap(kBook4);
  while (manager().isWait) {
    back();
    // Asked again because back() may have let the wait run out. A tap after that would lift book 7
    // and fail the check that it is at rest.
    if (manager().isWait) tap(third);
    step(10);
  }
  settle();
  EXPECT_EQ(at(kBook3).position, right);
  EXPECT_EQ(at(kBook4).position, left);
  EXPECT_TRUE(is_shown(kBook3));
  EXPECT_TRUE(is_at_rest(kBook3) && is_at_rest(kBook4) && is_at_rest(kBook7));
  // Two lifts and one landing: the taps on book 7 and the back key added no sound.
  EXPECT_EQ(sounds(), (Names{"sfx_paper", "sfx_paper", "sfx_put_wood"}));
}

TEST_F(Mechanisms, APiecePickedWhileItSinksRisesAndLeavingPutsItDown) {
  open("BookShelf");
  const engine::vec3 place = at(kBook3).position;
  tap(kBook3);
  tap(kBook3);
  // Waits only until input is taken again, not until the book has landed. Settling here would lose
  // the case under test, which the assertion after it guards.
  play("until Manager_Puzzle.isWait false");
  ASSERT_FALSE(is_at_rest(kBook3));
  tap(kBook3);
  settle();
  EXPECT_EQ(at(kBook3).scale.x, 120);

  leave();
  open("BookShelf");
  EXPECT_TRUE(is_at_rest(kBook3));
  tap(kBook4);  // It is the first of a new pair.
  settle();
  EXPECT_NEAR(at(kBook3).position.x, place.x, 0.01);
}

TEST_F(Mechanisms, AFrameFinishesItsQuarterTurnEvenIfTheBoardIsLeft) {
  open("Frame");
  // The tap on wrens/1 comes while wrens/0 turns and is dropped, so only the first count becomes
  // 1. One turn takes the angle from 0 to 270, and four bring wrens/3 back to 0 with its count at
  // 0 again. The closing back leaves wrens/2 in mid-turn.
  play(R"(tap wrens/0
          tap wrens/1
          tap frames/button
          settle
          expect Puzzle_Frame.inputNum [1,0,0,0]
          expect wrens/0:rotation [0,0,270]
          repeat 4 tap wrens/3
          settle
          tap wrens/2
          back)");
  // The button was tapped during a turn too and must have stayed silent.
  EXPECT_EQ(sounds("sfx_button"), Names{});
  settle();
  open("Frame");
  play(R"(expect Puzzle_Frame.inputNum [1,0,1,0]
          expect wrens/2:rotation [0,0,270]
          expect wrens/3:rotation [0,0,0])");
}

TEST_F(Mechanisms, WrongFramesRattleTheCoverAndRightOnesOpenIt) {
  open("Frame");
  const engine::vec3 rest = at("frames/shut").position;
  tap("frames/button");
  EXPECT_FALSE(is_shown("button_up"));
  // Looks in the middle of the rattle; after settling, the cover must be back exactly where it
  // was.
  wait(0.3);
  EXPECT_NE(at("frames/shut").position, rest);
  settle();
  EXPECT_EQ(at("frames/shut").position, rest);
  EXPECT_EQ(sounds(), (Names{"sfx_button_normal", "sfx_door_locked"}));

  solve("frames");
  wait(0.5);
  EXPECT_FALSE(is_shown("frames/shut"));
  EXPECT_TRUE(is_shown("frames/open") && is_shown("frames/key"));
}

TEST_F(Mechanisms, TheBoilersButtonsFlipTheirLampsUntilAllAreLit) {
  // Each button flips the lamps in its name. From "123", button 34 puts out 3 and lights 4, giving
  // "124", while key changes nothing. After reopening, 02 gives exactly "02", which shows that the
  // old lamps were cleared; 123 then gives "013" and 24 completes "01234".
  const auto press = [&](const std::string& button) {
    play("tap Boards/boiler/" + button + "\n wait 0.15");
    return lit_lamps();
  };
  open("Boiler");
  EXPECT_EQ(press("123"), "123");
  EXPECT_EQ(press("34"), "124");
  EXPECT_EQ(press("key"), "124");
  leave();
  open("Boiler");
  EXPECT_EQ(press("02"), "02");
  EXPECT_EQ(press("123"), "013");
  EXPECT_FALSE(is_shown("Boards/boiler/hot"));
  EXPECT_EQ(press("24"), "01234");
  EXPECT_TRUE(is_shown("Boards/boiler/hot") && is_shown("Boards/boiler/flame"));
  EXPECT_FALSE(is_shown("Boards/boiler/cold"));
  EXPECT_TRUE(manager().isWait);
}

TEST_F(Mechanisms, OnlyAWholeLineOpensACoverWhichThenStaysOpen) {
  open("ElectricBox");
  lay({{"1_0", 0}, {"0_0", 180}, {"0_2", 0}});  // The gap's neighbours both reach into it.
  EXPECT_TRUE(is_shown("top_hatch/shut"));
  lay({{"0_1", 0}});
  EXPECT_FALSE(is_shown("top_hatch/shut"));
  EXPECT_TRUE(is_shown("bottom_hatch/shut"));

  // Breaks the line again on purpose: the hatch has to stay open and its lever has to work without
  // it.
  lay({{"0_1", 90}});
  // The place is taken once, so the second tap lands on the same spot whatever the first changed
  // there. ClearCount must still be 1 afterwards.
  const engine::vec2 lever = point_on("top_hatch/open/switch");
  tap(lever);
  tap(lever);
  tap("Boards/fuse_box/pieces/start");
  leave();
  open("ElectricBox");
  EXPECT_TRUE(is_shown("top_hatch/lamp") && is_shown("top_hatch/open/thrown"));
  play("expect puzzleElectricBox.ClearCount 1");
  solve("fuse_box_bottom");
  EXPECT_TRUE(is_done("ElectricBox"));
}

}  // namespace
