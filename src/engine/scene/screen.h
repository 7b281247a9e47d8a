// The size of what the game is shown on: a service that the window keeps up to date.
//
// Screen points are in pixels, from the bottom left corner.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

struct Screen {
  glm::ivec2 size{1920, 1080};
};

}  // namespace engine
