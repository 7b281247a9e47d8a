// Where to tap so that the tap lands on an object, found with the ray casts that the game uses.
//
// Points are the engine's: pixels from the bottom left corner.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace playtest {

struct Aim {
  std::optional<engine::vec2> point;
  std::string obstacle;  ///< Without a point: why there is none.
};

/// On the object or on anything below it.
Aim aim_at(const engine::Object& object);

struct Touchable {
  engine::Ref<engine::Object> object;
  engine::vec2 point{0};
};

/// Every control and collider that a tap would reach now.
std::vector<Touchable> touchables();

/// From the engine's points to a script's, which count from the top, and back.
engine::vec2 flip(engine::vec2 point);

}  // namespace playtest
