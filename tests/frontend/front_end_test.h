// Base of the front end's tests: the shipped title and menus, leading to two tiny episodes.
#pragma once

#include <fmt/core.h>

#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "foundation/game_state.h"
#include "frontend/localisation/localisation.h"
#include "frontend/popup.h"
#include "support/game_test.h"

class FrontEndTest : public GameTest {
 protected:
  FrontEndTest() {
    write_episode(1, "Door", "Entrance");
    write_episode(2, "StrangeRoom_0", "StrangeRoom_1");
  }

  /// From a title that has just come up.
  void open_menu() { play("settle \n tap touch_to_start \n settle"); }

  void launch_to_menu() {
    launch("Title");
    open_menu();
  }

  /// Up to the moment after the opening conversation, which leaves an automatic save.
  void launch_to_play() {
    launch_to_menu();
    play("tap episode_1/~new_game \n talk");
  }

  void open_page(const std::string& name) { play("tap tab_" + name + "\n settle"); }
  void pause_at(const std::string& page) {
    play("tap button_pause \n settle");
    open_page(page);
  }

  static std::string text_of(std::string_view path) { return at<engine::Text>(path).text; }
  static game::Manager_Game& state() { return *game::Manager_Game::instance; }
  static engine::Preferences& preferences() { return engine::service<engine::Preferences>(); }

 private:
  void write_episode(int episode, std::string_view first, std::string_view second) {
    files.write(fmt::format("Scenes/Play_EP{}.yaml", episode), fmt::format(R"(
- include: Play/common
- {{prefab: Play/item_view, with: {{models: Items/opening}}}}
- prefab: Play/pieces#controller
- {{prefab: Houses/cottage, with: {{episode: {}, first: {}, second: {}}}}}
)",
                                                                           episode, first, second));
  }
};
