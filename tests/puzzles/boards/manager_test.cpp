/*
 * Opens puzzle boards in a running game and checks what the manager leaves behind when a board is
 * left, solved, or told to exit at an awkward moment. One table of boards feeds two general tests,
 * while the later tests deal with single boards or with the codes. Codes drawn by the game are
 * read from the live manager, so a test that needs one has no digits of its own to keep in step.
 * Where the exact frame matters, a hook on the stage's input step presses the exit button from
 * inside that frame.
 */
#include <set>

#include "engine/ui/image.h"
#include "play/item_view/item_part.h"
#include "play/rooms/scroll_ctrl.h"
#include "puzzles/boards/board_test.h"
#include "puzzles/random_codes.h"
#include "story/screen/fade.h"

namespace {

using game::Manager_Puzzle;
using testing::Contains;
using testing::MatchesRegex;

struct Lock {
  std::string board;
  std::string screen;
  // Points at the manager's field that holds this board's code. Null means that no drawn code is
  // needed, and solve_it then passes "0" in its place.
  std::string Manager_Puzzle::*code = nullptr;

  // Googletest finds this by argument lookup, and PrintToStringParamName turns its text into the
  // test's name. Board names must therefore be unique in the table and hold only letters, digits
  // and underscores.
  friend void PrintTo(const Lock& lock, std::ostream* out) { *out << lock.board; }
};

class EveryBoard : public BoardTest, public testing::WithParamInterface<Lock> {
 protected:
  const Lock& lock = GetParam();

  void solve_it() { solve(lock.screen, lock.code ? manager().*lock.code : "0"); }
  static bool can_drag_room() { return game::ScrollCtrl::instance->img->takes_touches; }
};

TEST_P(EveryBoard, LeavingDropsItsListAndSolvingResumesIt) {
  // Taken before the board opens, so the later comparisons need no fixed list of buttons.
  const Names hud = hud_buttons();
  open(lock.board);
  EXPECT_TRUE(is_shown("Boards/" + lock.screen));
  EXPECT_EQ(hud_buttons(), Names{});
  EXPECT_FALSE(can_drag_room());

  tap("leave_board");
  EXPECT_FALSE(is_done(lock.board));
  EXPECT_EQ(sounds(), Names{"ui_button_light"});
  EXPECT_FALSE(is_shown("Boards/" + lock.screen));
  EXPECT_EQ(hud_buttons(), hud);
  EXPECT_TRUE(can_drag_room());

  // The second opening must start from a usable board although the first was abandoned, so this
  // solve also covers state left over from leaving.
  open(lock.board);
  solve_it();
  EXPECT_TRUE(is_done(lock.board));
  EXPECT_THAT(sounds("ui_"), Contains("ui_puzzleClear").Times(1));
  EXPECT_EQ(manager().puzzle, game::PUZZLE::None);
  EXPECT_TRUE(ctrl().is_searching());
  EXPECT_EQ(hud_buttons(), hud);
  EXPECT_TRUE(can_drag_room());
}

TEST_P(EveryBoard, TheBackKeyCannotUndoASuccess) {
  open(lock.board);
  bool is_solved = false;
  int presses = 0;
  // Presses exit in the input step of the frames where the manager waits or the clear sound has
  // been heard. The state check ends the presses once the game has left the puzzle state.
  stage().add_hook(engine::Stage::Hook::Input, [&] {
    is_solved = is_solved || !sounds("ui_puzzleClear").empty();
    if ((is_solved || manager().isWait) && ctrl().state == STATE::State_Puzzle) {
      manager().Click_ExitButton();
      ++presses;
    }
  });
  solve_it();
  EXPECT_TRUE(is_done(lock.board));
  // Without this floor the test would also pass if the hook had hardly ever pressed anything.
  EXPECT_GT(presses, 60);
  EXPECT_FALSE(game::FadeCtrl::instance->obj_image->is_shown());
}

// Doorlock and DoorlockRandom share the door_keypad screen but read different codes, which is why
// tests are named by board and not by screen.
INSTANTIATE_TEST_SUITE_P(
    , EveryBoard,
    testing::Values(Lock{"Password", "hall_keypad", &Manager_Puzzle::entrancelockRandomNum},
                    Lock{"Colorbox", "seed_box", &Manager_Puzzle::ColorpuzzleRandomNum},
                    Lock{"Shape", "shape_box"},
                    Lock{"Doorlock", "door_keypad", &Manager_Puzzle::kichenlockRandomNum},
                    Lock{"ElectricBox", "fuse_box"},
                    Lock{"Locker_Hallway", "hall_locker", &Manager_Puzzle::warehouselockRandomNum},
                    Lock{"Locker_Warehouse", "toy_locker"}, Lock{"BookShelf", "bookshelf"},
                    Lock{"Telephone", "telephone"}, Lock{"TileSafe", "tile_safe"},
                    Lock{"DoorlockRandom", "door_keypad", &Manager_Puzzle::doorlockRandomNum},
                    Lock{"PendantLockRandom", "pendant_lock",
                         &Manager_Puzzle::pendantLockRandomNum},
                    Lock{"Boiler", "boiler"}, Lock{"Frame", "frames"}),
    testing::PrintToStringParamName());

using PuzzleManager = BoardTest;

TEST_F(PuzzleManager, ASuccessThatFadesClosesOnlyInTheDark) {
  open("Doorlock");
  solve("door_keypad", manager().kichenlockRandomNum);
  // The loop below must start inside the fade: begun earlier, it would run zero times and check
  // nothing.
  wait_until([] { return game::FadeCtrl::instance->isFadeOut; }, "the fade");
  while (game::FadeCtrl::instance->isFadeOut) {
    EXPECT_FALSE(manager().isPuzzleClear);
    EXPECT_TRUE(is_shown("door_keypad"));
    back();
  }
  EXPECT_TRUE(manager().isPuzzleClear);
  EXPECT_TRUE(is_done("Doorlock"));

  open("None");  // No board at all, but the exit works again.
  // The success above left this flag true, so opening has to clear it before an exit can count as
  // an ordinary one.
  EXPECT_FALSE(manager().isPuzzleClear);
  leave();
  EXPECT_TRUE(ctrl().is_searching());
}

// The back key can come in the very frame of the key that completes an entry.
TEST_F(PuzzleManager, TheLastKeyWinsOverABackKeyInItsFrame) {
  bool is_armed = false;
  stage().add_hook(engine::Stage::Hook::Input, [&] {
    // The exchange disarms the hook as it fires, so each arming gives one exit press, in the next
    // input step.
    if (!std::exchange(is_armed, false)) return;
    ASSERT_TRUE(stage().services().get<engine::Input>().was_pressed());
    manager().Click_ExitButton();  // As the back key does, before the board sees the key.
  });
  // Splits a code into a script for all keys but the last and the path of that last key: "4821" on
  // door_keypad gives "set keys 482" and "Boards/door_keypad/1". The code must not be empty, since
  // both size() - 1 and back() rely on a last character.
  const auto all_but_last = [](const std::string& screen, const std::string& code) {
    return std::pair(
        fmt::format("set keys {}\n tap Boards/{}/$keys", code.substr(0, code.size() - 1), screen),
        fmt::format("Boards/{}/{}", screen, code.back()));
  };
  // The codes are read here, before any of these boards opens, so opening a board must not redraw
  // them.
  const std::pair<std::string, std::pair<std::string, std::string>> boards[] = {
      {"Password", all_but_last("hall_keypad", manager().entrancelockRandomNum)},
      {"Doorlock", all_but_last("door_keypad", manager().kichenlockRandomNum)},
      {"Colorbox", all_but_last("seed_box", manager().ColorpuzzleRandomNum)},
      {"PendantLockRandom", all_but_last("pendant_lock", manager().pendantLockRandomNum)},
      {"Telephone", {"set keys 739461 \n tap Boards/telephone/$keys", "Boards/telephone/call"}},
      {"Locker_Warehouse",
       {"set lock Boards/toy_locker \n set dials 1197 \n include "
        "tests/playthroughs/parts/boards/dials.play",
        "Boards/toy_locker/3_up"}},
      {"Boiler",  // The first steps of boiler.play, which leave the last lamp dark.
       {"until Boards/boiler/lamps/lamp_0:active true tap Boards/boiler/01 \n"
        "until Boards/boiler/lamps/lamp_2:active true tap Boards/boiler/24 \n settle \n"
        "until Boards/boiler/lamps/lamp_3:active true tap Boards/boiler/34 \n settle \n"
        "tap Boards/boiler/01 \n settle \n tap Boards/boiler/02 \n settle \n"
        "tap Boards/boiler/123",
        "Boards/boiler/34"}},
  };
  for (const auto& [board, entry] : boards) {
    SCOPED_TRACE(board);
    open(board);
    play(entry.first);
    settle();
    // Armed only after settling. Any earlier and a frame without a press would use up the hook and
    // fail its assertion.
    is_armed = true;
    tap(entry.second);
    EXPECT_TRUE(is_done(board));
  }
}

TEST_F(PuzzleManager, EveryLaunchDrawsNewCodes) {
  const std::string before = field("Manager_Puzzle");
  EXPECT_EQ(at<game::ItemEvent>("/green_safe").successNum, manager().GreenminisafeRandomNum);
  relaunch();
  // Compares the manager's fields as one text, so a change in any of them is enough.
  EXPECT_NE(field("Manager_Puzzle"), before);
}

TEST_F(PuzzleManager, CodesKeepTheirFormAndUseEveryDigit) {
  const std::pair<std::string (*)(), std::string> recipes[] = {
      {game::RandomPassword, "0123456789"},
      {game::ColorPassword, "012"},
      {game::SpeiderPassword, "45678"},
  };
  for (const auto& [draw, digits] : recipes) {
    // A set keeps its characters sorted, so joining them equals the digits only if each digit has
    // come first at least once. With ten equally likely digits, 200 draws miss one about seven
    // times in a billion runs.
    std::set<char> firsts;
    for (int count = 0; count < 200; ++count) {
      const std::string code = draw();
      firsts.insert(code.front());
      // The tripled braces leave a literal pair around the count, as in "[012]{8}" for the colours
      // and "[45678]{4}" for the five-digit recipe.
      EXPECT_THAT(code, MatchesRegex(fmt::format("[{}]{{{}}}", digits, digits == "012" ? 8 : 4)));
      // Only this recipe promises four different digits; the others may repeat one.
      if (draw != game::SpeiderPassword) continue;
      EXPECT_EQ(std::set(code.begin(), code.end()).size(), 4) << code;
    }
    EXPECT_EQ(std::string(firsts.begin(), firsts.end()), digits);
  }
  EXPECT_EQ(game::WarehousePassword("7481"), "0481");
}

}  // namespace
