// Solid colliders and the ray cast that finds them. A surface is hit from either side.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class Collider3D : public Collider {
 public:
  /// How far along the ray, whose direction has length 1, the surface is first met.
  std::optional<float> distance_along(const Ray& ray) const;

  std::vector<vec3> aim_points() const override;

 protected:
  /// The surface in the object's own space: three corners for each triangle.
  virtual std::vector<vec3> local_triangles() const = 0;

  void on_enable() override;
  void on_disable() override;

 private:
  std::vector<vec3> world_triangles() const;
};

class BoxCollider3D : public Collider3D {
 public:
  vec3 size{1};
  vec3 offset{0};  ///< Of its middle.
  /// Takes the box around its object's mesh instead, if there is one.
  bool fit_mesh = false;

  void describe(Fields& fields) override;

 protected:
  std::vector<vec3> local_triangles() const override;
};

/// The very shape of the mesh on its object, whether that is drawn or not.
class MeshCollider : public Collider3D {
 public:
  void check(Problems& problems) const override;

 protected:
  std::vector<vec3> local_triangles() const override;
};

struct RayHit {
  Ref<Collider3D> collider;
  vec3 point{0};
  float distance = 0;
};

/// The nearest live collider along the ray.
std::optional<RayHit> cast_ray(const Ray& ray, float length = std::numeric_limits<float>::max(),
                               LayerMask layers = kAllLayers);

}  // namespace engine
