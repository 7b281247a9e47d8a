// Flat colliders and the queries that find them. Only x and y of the world count, so depth, and a
// scale of 0 in z, make no difference.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class Collider2D : public Collider {
 public:
  /// Marks a sensor. Queries find it like any other, and if it listens for contacts (contacts.h)
  /// it also meets what it passes over between two steps.
  bool trigger = false;

  /// The corners in the world, in order.
  std::vector<vec2> outline() const;

  std::vector<vec3> aim_points() const override;
  void describe(Fields& fields) override;

 protected:
  virtual std::vector<vec2> local_outline() const = 0;

  void on_enable() override;
  void on_disable() override;
};

class BoxCollider : public Collider2D {
 public:
  vec2 size{1};
  vec2 offset{0};  ///< Of its middle.

  void describe(Fields& fields) override;

 protected:
  std::vector<vec2> local_outline() const override;
};

class PolygonCollider : public Collider2D {
 public:
  std::vector<vec2> points;  ///< In either direction; the shape may be concave.
  vec2 offset{0};

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

 protected:
  std::vector<vec2> local_outline() const override;
};

/// Every live collider under the point, in file order.
std::vector<Ref<Collider2D>> colliders_at(vec2 point, LayerMask layers = kAllLayers);

/// The first live collider along the ray, or null. Without a direction the ray is just its origin.
/// Of equally near ones the highest sprite order wins, and then the later in the file.
Ref<Collider2D> cast_ray_2d(vec2 origin, vec2 direction, float length,
                            LayerMask layers = kAllLayers);

/// The order of the sprite on the collider's object; 0 if it has none.
int sprite_order(const Collider2D& collider);

}  // namespace engine
