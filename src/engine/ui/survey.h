// What a player can reach and read on the screen right now, for tools that play the game.
// Points are pixels of the screen, from its bottom left corner.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

struct ReachableControl {
  Ref<Object> object;
  vec2 point{0};
};

struct VisibleText {
  Ref<Object> object;
  std::string text;
  bool fits = true;
};

/// Every usable control that is not wholly covered, each with a point where a tap lands on it.
std::vector<ReachableControl> reachable_controls();

/// A point where the topmost element is on or below `object` and its control, if any, is usable.
std::optional<vec2> point_reaching(const Object& object);

/// Every Text and Text3D that is shown, not empty, not faded out and not clipped away.
std::vector<VisibleText> visible_texts();

}  // namespace engine
