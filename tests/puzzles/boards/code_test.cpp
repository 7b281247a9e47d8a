// The boards that take a code: keypads, telephone, seed box, shape box and lockers.

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzles/boards/board.h"
#include "puzzles/boards/board_test.h"

namespace {

using CodeBoards = BoardTest;
using testing::Contains;

TEST_F(CodeBoards, AWrongCodeIsRefusedOnlyAtItsEndAndCanBeTriedAgain) {
  // The codes are read from the manager of the running game, so the table holds for whatever codes
  // this launch has. Refusals differ in the light that blinks and in the sound.
  const struct {
    std::string board, screen, code, light, sound;
  } locks[] = {
      {"Password", "hall_keypad", manager().entrancelockRandomNum, "refused", "warnning"},
      {"Doorlock", "door_keypad", manager().kichenlockRandomNum, "standby", "warnning"},
      {"Colorbox", "seed_box", manager().ColorpuzzleRandomNum, "refused", "warnning"},
      {"PendantLockRandom", "pendant_lock", manager().pendantLockRandomNum, "refused", "error"},
  };
  for (const auto& [board, screen, code, light, sound] : locks) {
    SCOPED_TRACE(board);
    open(board);
    // Were these two keys kept, the entry below would be complete too early and its verdict would
    // be heard before the last key.
    type(screen, code.substr(0, 2));
    leave();  // Half an entry is forgotten.
    open(board);

    // Picks a first digit that is sure to be wrong. A code 0427 is entered as 1, then 42, and the
    // last 7 separately, so only the first key is at fault and yet nothing may be heard until the
    // end.
    const std::string first = code.front() == '0' ? "1" : "0";
    type(screen, first + code.substr(1, code.size() - 2));
    settle();
    EXPECT_EQ(sounds("sfx_device"), Names{});
    type(screen, code.substr(code.size() - 1));
    // Both presses fall into the refusal and must be ignored: leaving would close the board, and
    // an accepted 0 would shift the right code that follows.
    back();
    tap(fmt::format("Boards/{}/0", screen));
    // Six changes are three blinks. The count ends when the board stops waiting, so the next code
    // can be typed at once.
    EXPECT_EQ(switches_of(fmt::format("Boards/{}/{}", screen, light)), 6);
    EXPECT_EQ(sounds("sfx_device"), Names{"sfx_device_" + sound});

    type(screen, code);
    EXPECT_TRUE(is_done(board));
  }
}

TEST_F(CodeBoards, TheHallKeypadShowsEachKeyUntilTheVerdictIsOver) {
  open("Password");
  // The # key is quoted because a bare # would start a comment. The last tap lands beside the keys
  // and must not fill the fourth window.
  play("tap hall_keypad/7 \n tap hall_keypad/* \n tap \"hall_keypad/#\" \n tap 5 900");
  EXPECT_FALSE(is_shown("window_3"));
  tap("hall_keypad/0");
  Names shown;
  for (const char* window : {"window_0", "window_1", "window_2", "window_3"}) {
    if (is_shown(window)) shown.push_back(picture(window).sprite.name());
  }
  EXPECT_EQ(shown, (Names{"Image/Boards/digit_7", "Image/Boards/star", "Image/Boards/hash",
                          "Image/Boards/digit_0"}));
  settle();
  EXPECT_FALSE(is_shown("window_0"));
}

TEST_F(CodeBoards, TheKitchenKeepsItsCodeAfterTheLibrarysDoor) {
  // With equal codes each door would open with the other's, and the refusals below would mean
  // nothing.
  ASSERT_NE(manager().doorlockRandomNum, manager().kichenlockRandomNum);
  open("DoorlockRandom");
  EXPECT_TRUE(is_shown("sticker"));
  type("door_keypad", manager().kichenlockRandomNum);
  EXPECT_FALSE(is_done("DoorlockRandom"));
  type("door_keypad", manager().doorlockRandomNum);
  EXPECT_TRUE(is_done("DoorlockRandom"));

  open("Doorlock");
  // Both doors share one screen. What the solved door left on it, the sticker and the solved look,
  // must be gone when the other opens.
  EXPECT_FALSE(is_shown("sticker"));
  EXPECT_FALSE(is_shown("door_keypad/solved"));
  EXPECT_TRUE(is_shown("standby"));
  type("door_keypad", manager().doorlockRandomNum);
  EXPECT_FALSE(is_done("Doorlock"));
  type("door_keypad", manager().kichenlockRandomNum);
  EXPECT_TRUE(is_done("Doorlock"));
}

TEST_F(CodeBoards, TheDoorKeypadTakesNoKeyWhileOneIsDown) {
  open("Doorlock");
  // The 2 comes while the 1 is still down and is lost; after settling the 3 is taken, which leaves
  // 13.
  play("tap door_keypad/1 \n tap door_keypad/2 \n settle \n tap door_keypad/3");
  play("expect puzzleDoorlock.inputAllNum 13");
}

TEST_F(CodeBoards, KeysComeToRestAndWorkHoweverTheyAreCutShort) {
  const std::pair<std::string, std::string> keys[] = {
      {"Password", "hall_keypad/5"}, {"Doorlock", "door_keypad/5"},
      {"Telephone", "telephone/5"},  {"Locker_Warehouse", "toy_locker/1_up"},
      {"Shape", "shape_box/5"},
  };
  for (const auto& [board, key] : keys) {
    SCOPED_TRACE(board);
    const auto pose = [&] {
      return std::tuple(at(key).position, at(key).scale, picture(key).color.a);
    };
    open(board);
    const auto rest = pose();
    tap(key);
    // The second tap hits the key while it still moves. If it took that pose for its place of
    // rest, it would not return to the first one.
    tap(key);
    settle();
    EXPECT_EQ(pose(), rest);

    tap(key);
    // Leaves with the key halfway; when the board opens again it must be back at rest and still
    // answer a tap.
    leave();
    open(board);
    EXPECT_EQ(pose(), rest);
    tap(key);
    EXPECT_NE(pose(), rest);
    leave();
  }
}

TEST_F(CodeBoards, TheTelephonesLineIsEditedAndHoldsSixDigits) {
  // A reference to the live text, so every comparison below sees the line as it is at that moment.
  const auto& line = at<engine::Text>("Boards/telephone/face/line").text;
  open("Telephone");
  // Deleting from an empty line must do no harm. Of the seven digits typed next the last is
  // dropped.
  tap("telephone/del");
  type("telephone", "1234567");
  EXPECT_EQ(line, "123456");
  tap("telephone/del");
  EXPECT_EQ(line, "12345");
  tap("telephone/clear");
  EXPECT_EQ(line, "");

  type("telephone", "739");
  tap("telephone/call");
  // A refused line stays open to keys while the light blinks, so the 4 is appended; the line is
  // cleared only when the blinking ends.
  tap("telephone/4");
  EXPECT_EQ(line, "7394");
  wait(0.6);
  EXPECT_EQ(line, "");
  EXPECT_EQ(sounds("sfx_device"), Names{"sfx_device_warnning"});

  play("tap telephone/call \n wait 0.1");
  ASSERT_TRUE(is_shown("telephone/face/light"));
  // Leaves in the middle of a blink, so the light has to be put out for the next visit.
  leave();
  open("Telephone");
  EXPECT_FALSE(is_shown("telephone/face/light"));
}

TEST_F(CodeBoards, ACallPutRightWhileTheTelephoneBlinksGoesThrough) {
  open("Telephone");
  type("telephone", "73946");
  // The first call is refused with five digits; the 1 completes the number before the line is
  // cleared. The end of the first blinking must then neither clear the line nor put out the green
  // light.
  play("tap telephone/call \n tap telephone/1 \n tap telephone/call \n wait 0.8");
  EXPECT_TRUE(is_shown("telephone/face/light"));
  EXPECT_EQ(at<engine::Image>("telephone/face/light").color, engine::Color(0, 1, 0, 0.65F));
  back();
  EXPECT_TRUE(is_done("Telephone"));

  open("Telephone");
  EXPECT_TRUE(is_shown("telephone/tray"));
  tap("telephone/1");
  EXPECT_EQ(sounds(), Names{});
}

TEST_F(CodeBoards, ASolvedBoxHandsTapsToWhatLiesInIt) {
  open("Colorbox");
  solve("seed_box", manager().ColorpuzzleRandomNum);
  ASSERT_TRUE(is_done("Colorbox"));
  // is_done() looks for this mark. Hiding it lets the last check prove that taking the prize
  // brought it back.
  at("obj_Colorbox/done").hide();
  at("prize").show();

  open("Colorbox");
  EXPECT_TRUE(is_shown("seed_box/solved"));
  // On a solved box a colour key is dead: no sound, and the board does not start to wait.
  tap("red");
  EXPECT_FALSE(manager().isWait);
  EXPECT_EQ(sounds(), Names{});
  tap("prize");
  EXPECT_TRUE(manager().isWait);
  EXPECT_NEAR(at("seed_box/hand").position.y, 300, 50);
  EXPECT_TRUE(is_done("Colorbox"));
}

TEST_F(CodeBoards, TheShapeBoxCountsFromOneToNineAndKeepsItsDigits) {
  open("Shape");
  // The digits start at 1. Eight taps bring the first to 9, and nine bring the last round to 1
  // again; the tap on the second digit itself makes it 2.
  play("repeat 8 tap shape_box/1 \n repeat 9 tap shape_box/9");
  tap(point_on("shape_box/2") - engine::vec2(170, 0));  // On the digit itself.
  leave();
  open("Shape");
  play("expect PuzzleShape.answerNum [9,2,1,1,1,1,1,1,1]");
  EXPECT_EQ(picture("led_1").sprite.name(), "Image/Boards/led_9");
  solve("shape_box");
  EXPECT_TRUE(is_done("Shape"));
  EXPECT_EQ(picture("led_9").color, engine::Color(0, 1, 1, 1));
}

TEST_F(CodeBoards, DialsWrapBothWaysAndStayAsTheyAreLeft) {
  open("Locker_Warehouse");
  // One step down from 0 gives 9. The last dial goes down and up again and ends at 0.
  play("tap toy_locker/2_down \n tap toy_locker/3_down \n tap toy_locker/3_up");
  leave();
  open("Locker_Warehouse");
  play("expect puzzleLocker.inputNum [0,0,9,0]");
  EXPECT_EQ(picture("toy_locker/dials/dial_2").sprite.name(), "Image/Boards/digit_9");

  // Gives 1, 1, 9, 9, one step past the answer, so it stays shut; the next tap down makes it 1198
  // and it opens.
  play("tap toy_locker/0_up \n tap toy_locker/1_up \n tap toy_locker/3_down");
  EXPECT_TRUE(is_shown("toy_locker/shut"));
  tap("toy_locker/3_down");
  EXPECT_TRUE(is_shown("toy_locker/open"));
  EXPECT_FALSE(is_shown("toy_locker/shut"));
  EXPECT_THAT(sounds(), Contains("sfx_lock_open"));
}

TEST_F(CodeBoards, ALockersCodeIsAddedWithCarries) {
  // Each code is added to the result of the row before: 1198 + 0802 = 2000, + 7999 = 9999, + 0002
  // = 10001, whose leading 1 is dropped. A short code counts from the first dial, so 5 adds 5000
  // and gives 5001.
  const std::pair<std::string, std::string> sums[] = {
      {"0802", "[2,0,0,0]"},  // To 1198.
      {"7999", "[9,9,9,9]"},
      {"0002", "[0,0,0,1]"},
      {"5", "[5,0,0,1]"},
  };
  for (const auto& [code, sum] : sums) {
    at<game::Puzzle_Data>("toy_locker").Set_SuccesData(code);
    EXPECT_EQ(field("toy_locker:puzzleLocker.successNum"), sum);
  }
}

}  // namespace
