// Boards that their scene gets wrong, or lays out in ways that the house does not.

#include <fstream>

#include "check_content/content_check.h"
#include "puzzles/boards/board_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// Writes changed copies of puzzle screens into the test's own folder, then has them checked or
// played.
class AlteredBoards : public BoardTest {
 protected:
  // Kept empty so that nothing is launched yet. A test alters its files first and then calls
  // BoardTest::SetUp() itself.
  void SetUp() override {}

  /// Lays a copy of a shipped screen over it, with one text replaced.
  void alter(const std::string& screen, const std::string& from, const std::string& to) {
    const std::string file = "Scenes/Puzzles/" + screen + ".yaml";
    std::ostringstream shipped;
    shipped << std::ifstream("resources/" + file).rdbuf();
    // The shipped text is stored only on the first call for a screen. Later calls get the text as
    // already changed, so several alterations of one screen add up.
    std::string text = altered_.try_emplace(screen, shipped.str()).first->second;
    // Without a match, find would return npos and replace would throw. Only the first match is
    // replaced.
    ASSERT_THAT(text, HasSubstr(from));
    altered_[screen] = text.replace(text.find(from), from.size(), to);
    files.write(file, text);
  }

 private:
  std::map<std::string, std::string> altered_;
};

TEST_F(AlteredBoards, MistakesAreReportedAndHarmless) {
  alter("boiler", ", {n: 4}]", "]");
  alter("locker", "successNum: $answer", "successNum: [0, 0, 0, 1, 5]");
  // This one value is wrong twice, by its length and by the digit 4, so the eight alterations
  // bring nine messages.
  alter("frames", "\"1231\"", "\"00004\"");
  alter("bookshelf", "\"01234567\"", "\"305271649\"");
  alter("shape_box", "[1, 1, 1, 1, 1, 1, 1, 1, 1]", "[1]");
  alter("hall_keypad", ", window_3]", "]");
  alter("telephone", "\"739461\"", "\"7394610\"");
  alter("fuse_box", "Clear_Number: 2", "Clear_Number: 3");

  // The folder with the altered copies is named before the shipped one, so that the copies are the
  // ones examined.
  const auto mistakes = content_check::find_mistakes({files.path(), "resources"});
  for (const char* mistake : {
           "boiler: the button 34 names a lamp that is not there",
           "toy_locker: the answer is longer than the dials",
           "frames: the answer is longer than the frames",
           "frames: the answer must be digits from 0 to 3",
           "bookshelf: no key is named 9",
           "shape_box: answerNum must list nine digits",
           "hall_keypad: sr_drawNum must list four windows",
           "telephone: the answer is longer than the line",
           "fuse_box: Clear_Number must be from 1",
       }) {
    EXPECT_THAT(mistakes, Contains(HasSubstr(mistake)));
  }

  BoardTest::SetUp();
  // The presses are meant to reach the altered data: four keys on the hall keypad, for instance,
  // need the fourth window that its list no longer has.
  const std::pair<std::string, std::string> presses[] = {
      {"Boiler", "tap Boards/boiler/34"}, {"Locker_Warehouse", "tap toy_locker/3_up"},
      {"Frame", "tap frames/button"},     {"BookShelf", "repeat 2 tap bookshelf/pieces/0"},
      {"Shape", "tap shape_box/9"},       {"Password", "repeat 4 tap hall_keypad/0"},
  };
  for (const auto& [board, script] : presses) {
    open(board);
    play(script);
    EXPECT_FALSE(is_done(board)) << board;
    leave();
  }
}

// A third terminal makes a fork of the first piece, and through it the line can close on itself.
TEST_F(AlteredBoards, ALineTakesTheLastBranchAndEndsInARing) {
  alter("fuse_box", "\"1_0\"}, rotation: 270}",
        "\"1_0\"}, children: [{name: 2, prefab: Puzzles/circuit#terminal, position: [0, -1.8]},"
        "{name: 3, prefab: Puzzles/circuit#terminal, position: [1.8, 0]}]}");
  BoardTest::SetUp();
  open("ElectricBox");
  const auto lay = [&](const std::string& piece, int angle) {
    // Taps a piece until it stands at the wanted angle, however it was turned before; with the
    // angle already right no tap is needed.
    play(fmt::format("until {0}:rotation.2 {1} tap {0}", "Boards/fuse_box/pieces/" + piece, angle));
  };
  lay("2_0", 270);
  lay("2_1", 0);  // With the piece above it, that makes the ring.
  lay("0_0", 180);
  lay("0_1", 0);
  lay("0_2", 0);
  // The line now runs into the ring, so the hatch must stay shut, and it still must after the next
  // piece is laid.
  EXPECT_TRUE(is_shown("top_hatch/shut"));
  lay("1_1", 180);
  EXPECT_TRUE(is_shown("top_hatch/shut"));
  // Turning this piece away from 270 opens the ring again, and the line gets through.
  lay("2_0", 90);
  EXPECT_TRUE(is_shown("top_hatch/open"));
}

}  // namespace
