/*
 * Joins two rosters of different types into one list by running the same generic lambda over each;
 * the order of the two calls is the order of the result.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/stage.h"

namespace engine {

std::vector<Ref<Collider>> live_colliders(LayerMask layers) {
  std::vector<Ref<Collider>> found;
  const auto gather = [&](const auto& roster) {
    for (Collider* collider : roster.members()) {
      if (collider->is_on(layers)) found.emplace_back(collider);
    }
  };
  gather(service<Roster<Collider2D>>());
  gather(service<Roster<Collider3D>>());
  return found;
}

}  // namespace engine
