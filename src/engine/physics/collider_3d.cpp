/*
 * Treats every solid shape as a list of triangles, three corners each, so that rays and aim points
 * need no code of their own for boxes or meshes. A shape gives its local triangles,
 * world_triangles() moves them to the world on each call, and cast_ray() asks every collider in
 * the roster for its distance and keeps the nearest. Distances are world lengths only because
 * cast_ray() normalises the direction first.
 */
#include "engine/physics/collider_3d.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include <algorithm>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr std::size_t kMostAimPoints = 200;

// In double precision, because glm takes a float triangle below a millimetre for no triangle.
std::optional<float> distance_to_triangle(const Ray& ray, const vec3* corners) {
  using glm::dvec3;
  glm::dvec2 place(0);
  double distance = 0;
  const bool meets_line =
      glm::intersectRayTriangle(dvec3(ray.origin), dvec3(ray.direction), dvec3(corners[0]),
                                dvec3(corners[1]), dvec3(corners[2]), place, distance);
  // The line runs both ways, so a triangle behind the origin shows up as a negative distance and
  // is no hit.
  if (!meets_line || distance < 0) return {};
  return static_cast<float>(distance);
}

}  // namespace

std::optional<float> Collider3D::distance_along(const Ray& ray) const {
  const std::vector<vec3> corners = world_triangles();
  std::optional<float> nearest;
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    const std::optional<float> distance = distance_to_triangle(ray, &corners[i]);
    if (distance && (!nearest || *distance < *nearest)) nearest = distance;
  }
  return nearest;
}

// The middles of the triangles, the largest first.
std::vector<vec3> Collider3D::aim_points() const {
  const std::vector<vec3> corners = world_triangles();
  std::vector<std::pair<float, vec3>> by_area;
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    // The length of this cross product is twice the area of the triangle, which ranks them just as
    // well as the area itself.
    const vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
    by_area.emplace_back(glm::length(normal),
                         (corners[i] + corners[i + 1] + corners[i + 2]) / 3.0F);
  }
  std::ranges::stable_sort(by_area, std::greater(), &std::pair<float, vec3>::first);

  std::vector<vec3> points;
  // Thins a fine mesh evenly over all sizes instead of keeping only its largest triangles. With
  // 199 triangles the stride is 1 and all stay; with 450 it is 3 and 150 stay. The result never
  // exceeds kMostAimPoints.
  const std::size_t stride = by_area.size() / kMostAimPoints + 1;
  for (std::size_t i = 0; i < by_area.size(); i += stride) points.push_back(by_area[i].second);
  return points;
}

void Collider3D::on_enable() { service<Roster<Collider3D>>().add(*this); }

void Collider3D::on_disable() { service<Roster<Collider3D>>().remove(*this); }

// The surface goes to the world and not the ray to the object: a scale of 0 has no inverse.
std::vector<vec3> Collider3D::world_triangles() const {
  const mat4 to_world = object().world_matrix();
  std::vector<vec3> corners = local_triangles();
  for (vec3& corner : corners) corner = to_world * vec4(corner, 1);
  return corners;
}

void BoxCollider3D::describe(Fields& fields) {
  FIELD(size);
  FIELD(offset);
  FIELD(fit_mesh);
}

std::vector<vec3> BoxCollider3D::local_triangles() const {
  static constexpr std::array<vec2, 6> kFace{
      {{-1, -1}, {1, -1}, {1, 1}, {1, 1}, {-1, 1}, {-1, -1}}};
  const Ref<MeshRenderer> shown = fit_mesh ? object().get<MeshRenderer>() : nullptr;
  const auto [low, high] =
      shown ? shown->mesh.bounds() : std::pair(offset - size / 2.0F, offset + size / 2.0F);
  std::vector<vec3> corners;
  // Three axes, two sides and six corners make 36 corners, or 12 triangles. Opposite faces share
  // one winding, so one of each pair is wound inward; nothing here depends on that, as only
  // distances and areas are used.
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0F, 1.0F}) {
      for (const vec2 on_face : kFace) {
        vec3 corner(side);
        corner[(axis + 1) % 3] = on_face.x;
        corner[(axis + 2) % 3] = on_face.y;
        // Maps -1 to low and 1 to high on each axis. With low 0 and high 4, -1 gives (0 + 4 - 4) /
        // 2 = 0 and 1 gives (0 + 4 + 4) / 2 = 4.
        corners.push_back((low + high + corner * (high - low)) / 2.0F);
      }
    }
  }
  return corners;
}

void MeshCollider::check(Problems& problems) const {
  if (!object().get<MeshRenderer>())
    problems.add(where(), "a MeshCollider needs a mesh on its object");
}

std::vector<vec3> MeshCollider::local_triangles() const {
  const Ref<MeshRenderer> renderer = object().get<MeshRenderer>();
  // Without a mesh there are no triangles, so the collider stays in the roster but is never hit
  // and has no aim points.
  if (!renderer || !renderer->mesh) return {};
  const std::span<const vec3> corners = renderer->mesh.triangles();
  return {corners.begin(), corners.end()};
}

std::optional<RayHit> cast_ray(const Ray& ray, float length, LayerMask layers) {
  if (ray.direction == vec3(0)) return {};
  const Ray unit{ray.origin, glm::normalize(ray.direction)};
  std::optional<RayHit> nearest;
  for (Collider3D* collider : service<Roster<Collider3D>>().members()) {
    if (!collider->is_on(layers)) continue;
    const std::optional<float> distance = collider->distance_along(unit);
    // The limit starts at the length of the ray and shrinks to the best hit so far. A hit exactly
    // at the limit counts, so of equally near colliders the later in the roster wins.
    if (distance && *distance <= (nearest ? nearest->distance : length)) {
      nearest = {collider, unit.origin + unit.direction * *distance, *distance};
    }
  }
  return nearest;
}

REGISTER_COMPONENT(BoxCollider3D);
REGISTER_COMPONENT(MeshCollider);

}  // namespace engine
