// Base of the tests that need only what every scene includes.
#pragma once

#include "engine/scene/stage.h"
#include "foundation/prelude.h"
#include "support/game_test.h"

class CoreTest : public GameTest {
 protected:
  /// `objects` follow the shipped core in the scene.
  void load_core(const std::string& objects = "") { load("- include: Shell/core\n" + objects); }
};
