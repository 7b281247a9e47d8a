// What an element inherits from the objects above it. Drawing and touching both go by this one walk
// of a canvas's tree, so what is seen on top is what is hit first.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class Element;

struct Placement {
  mat4 to_world{1};
  mat4 as_drawn{1};  ///< The same, with the swell of a control under the pointer.
  Color tint = kWhite;
  std::optional<Rect> clip;  ///< In the world.
  bool is_touchable = true;

  /// The upright box in the world around what the clip leaves of a local rectangle, if anything.
  std::optional<Rect> visible_part(const Rect& local) const;
};

/// The live elements that this canvas draws itself, from the back to the front.
void for_each_element(const Canvas& canvas,
                      const std::function<void(Element&, const Placement&)>& visit);

}  // namespace engine
