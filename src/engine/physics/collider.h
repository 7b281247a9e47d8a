// Base of the shapes that a ray can hit. A shape is in its object's own space, and counts only
// while it is live: `set_enabled(false)` takes it out of every query at once.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Collider : public Component {
 public:
  bool is_on(LayerMask layers) const { return (mask_of(object().layer) & layers) != 0; }

  /// World points on the shape and spread over it, the best first: where to aim a tap at it.
  virtual std::vector<vec3> aim_points() const = 0;
};

/// The live colliders on these layers: the flat ones in file order, then the solid ones.
std::vector<Ref<Collider>> live_colliders(LayerMask layers = kAllLayers);

}  // namespace engine
