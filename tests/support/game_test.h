// Base of the game's tests: the real application, played through a Playtest.
//
//     TEST_F(DrawerTest, OpensWithItsKey) {
//       launch("Drawer");  // Scenes/Drawer.yaml, of tests/fixtures or of the shipped resources
//       play("tap slot_0 \n tap obj_drawer \n settle");
//       EXPECT_TRUE(at("obj_drawer/open").is_shown());
//     }
//
// Playtest's gestures are at hand as methods too. Set `options`, `device` and the files in `data`
// before the launch. A test fails if it ends with a logged error that it has not taken with
// take_logged_errors().
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "frontend/localisation/localisation.h"
#include "frontend/popup.h"
#include "playtest/playtest.h"
#include "support/test_folder.h"

/// A base of its own, so that the folders outlive the game.
struct GameFolders {
  TestFolder files;  ///< Laid over the fixtures and the shipped resources.
  TestFolder data;
  TestFolder services;
};

class GameTest : public testing::Test, protected GameFolders, protected playtest::Playtest {
 protected:
  GameTest() {
    engine::set_log_level(engine::LogLevel::Warning);
    options.resources = {files.path(), "tests/fixtures", "resources"};
    options.data = data.path();
    options.services = services.path();
  }
  ~GameTest() override { EXPECT_THAT(engine::take_logged_errors(), testing::IsEmpty()); }

  using Playtest::launch;
  void launch(std::string scene) {
    options.scene = std::move(scene);
    launch();
  }

  /// Launches with this YAML as the first scene.
  void load(const std::string& scene) {
    files.write("Scenes/Test.yaml", scene);
    launch("Test");
  }

  /// Runs a script and returns what it prints. A command that does not hold ends the test.
  std::string play(const std::string& script) { return run(script); }

  /// Whether the popup is open, with the interface text of that key.
  static bool popup_says(std::string_view key) {
    const game::PopupWindow& popup = *game::PopupWindow::instance;
    return popup.popupWindow->is_shown() && popup.text_popup->text == game::ui_text(key);
  }

  /// By a path as in a script.
  static engine::Object& at(std::string_view path) { return playtest::find_object(path); }
  template <class T>
  static T& at(std::string_view path) {
    return *at(path).get<T>();
  }
};
