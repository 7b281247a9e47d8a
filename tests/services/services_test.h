// Base of the services' tests: the shipped title and its menu, played with real taps.
#pragma once

#include <filesystem>

#include "play/room_test.h"

class ServicesTest : public RoomTest {
 protected:
  /// From the title, which is launched unless the game is running.
  void open_menu(const std::string& tab) {
    if (!is_running()) launch();
    play("until touch_to_start:touchable true \n tap touch_to_start \n settle \n wait 1");
    tap("tab_" + tab);
    settle();
  }

  /// Collects a full bar from the open energy page.
  void charge_and_collect() { play("away 600 \n tap collect_button"); }

  void reinstall() {
    quit();
    std::filesystem::remove_all(data.path());
    launch();
  }

  bool can_tap(const std::string& path) { return play("print " + path + ":touchable") == "true\n"; }
  static bool has_file(const TestFolder& folder, const std::string& name) {
    return std::filesystem::exists(folder.path() + "/" + name);
  }
};
