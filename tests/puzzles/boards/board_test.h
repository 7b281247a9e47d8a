// Base of the tests of the boards: the shipped screens, opened by taps in Scenes/Locks.yaml.
#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "play/room_test.h"
#include "puzzles/puzzle_manager.h"

class BoardTest : public RoomTest {
 protected:
  void SetUp() override {
    launch("Locks");
    settle();
  }

  static game::Manager_Puzzle& manager() { return *game::Manager_Puzzle::instance; }

  /// By its name in PUZZLE.
  void open(const std::string& board) {
    tap("obj_" + board);
    wait_until([] { return ctrl().state == STATE::State_Puzzle; }, "the board to open");
    settle();
    sounds();
  }

  void leave() {
    back();
    settle();
  }

  /// Taps keys of a screen, each named by one character, and waits only between them.
  void type(const std::string& screen, const std::string& keys) {
    play(fmt::format("set keys {}\n tap Boards/{}/$keys", keys, screen));
  }

  /// Runs one of the playthroughs' solutions.
  void solve(const std::string& screen, const std::string& code = "0") {
    play(
        fmt::format("set code {}\n include tests/playthroughs/parts/boards/{}.play", code, screen));
  }

  /// The steps after the board's have played.
  bool is_done(const std::string& board) {
    settle();
    wait(1);
    settle();
    return is_shown("obj_" + board + "/done");
  }

  /// Runs until the board takes presses again, and counts how often the light changes meanwhile.
  int switches_of(const std::string& light) {
    int switches = 0;
    for (bool was_on = at(light).is_active(); manager().isWait;) {
      step();
      switches += std::exchange(was_on, at(light).is_active()) != at(light).is_active();
    }
    return switches;
  }

  static engine::SpriteRenderer& picture(std::string_view path) {
    return at<engine::SpriteRenderer>(path);
  }
  static std::string field(std::string_view address) { return playtest::read_field(address); }
};
