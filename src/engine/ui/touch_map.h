// The elements that take touches at this moment, in the order in which a touch meets them.
// It is a snapshot: ask it at once, and let nothing be switched or moved meanwhile.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Camera;
class Element;

class TouchMap {
 public:
  struct Target {
    Element* element;
    const Camera* camera;
    mat4 to_world;
    Rect bounds;  ///< In the world, after clipping.

    /// Of a point on the screen.
    bool is_hit_at(vec2 point) const;
  };

  TouchMap();

  /// The topmost first.
  const std::vector<Target>& targets() const { return targets_; }
  /// Null if there is none at this point of the screen.
  Element* topmost_at(vec2 point) const;
  /// The topmost first.
  std::vector<Ref<Element>> all_at(vec2 point) const;

 private:
  std::vector<Target> targets_;
};

}  // namespace engine
