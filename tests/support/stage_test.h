// Base of the engine's tests: a bare stage, and scenes written inside the test.
//
// A test fails if it ends with a logged error that it has not taken with take_logged_errors().
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/paths.h"
#include "engine/scene/stage.h"
#include "engine/storage/resources.h"
#include "support/test_folder.h"

class StageTest : public testing::Test {
 protected:
  StageTest() { engine::set_log_level(engine::LogLevel::Warning); }
  ~StageTest() override { EXPECT_THAT(engine::take_logged_errors(), testing::IsEmpty()); }

  /// Loads this YAML as the scene and takes the step in which it starts.
  void load(const std::string& scene) {
    files.write("Scenes/Test.yaml", scene);
    stage.load_scene("Test");
    step();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) stage.step();
  }

  engine::Object& at(std::string_view path) {
    return engine::follow_path(stage.roots(), nullptr, path);
  }
  template <class T>
  T& at(std::string_view path) {
    return *at(path).get<T>();
  }

  TestFolder files;  ///< Laid over the fixtures and the shipped resources.
  engine::Resources resources{{files.path(), "tests/fixtures", "resources"}};
  engine::Stage stage{resources, 1};
};
