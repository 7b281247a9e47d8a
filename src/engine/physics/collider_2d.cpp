/*
 * Turns flat shapes into world outlines and answers point and ray queries on them. Each shape
 * gives its corners in its object's space, outline() carries them to the world afresh on every
 * call, and the functions of polygon.h work on the result. Enabling a collider puts it in the
 * roster that the queries walk and reports it to the contact tracker; disabling undoes both.
 */
#include "engine/physics/collider_2d.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/polygon.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

/// A direction shorter than this is only what rounding leaves of one that points into the screen.
constexpr float kNoDirection = 1e-4F;

}  // namespace

std::vector<vec2> Collider2D::outline() const {
  const mat4 to_world = object().world_matrix();
  std::vector<vec2> corners = local_outline();
  for (vec2& corner : corners) corner = to_world * vec4(corner, 0, 1);
  return corners;
}

std::vector<vec3> Collider2D::aim_points() const {
  const float depth = object().world_position().z;
  std::vector<vec3> points;
  for (const vec2 point : inner_points(outline())) points.emplace_back(point, depth);
  return points;
}

void Collider2D::describe(Fields& fields) { FIELD(trigger); }

void Collider2D::on_enable() {
  service<Roster<Collider2D>>().add(*this);
  service<ContactTracker>().join(*this);
}

// Leaves the roster first, because leave() may call listeners, and a query made from there must no
// longer find this collider.
void Collider2D::on_disable() {
  service<Roster<Collider2D>>().remove(*this);
  service<ContactTracker>().leave(*this);
}

void BoxCollider::describe(Fields& fields) {
  Collider2D::describe(fields);
  REQUIRED(size);
  FIELD(offset);
}

std::vector<vec2> BoxCollider::local_outline() const {
  const vec2 low = offset - size / 2.0F;
  const vec2 high = offset + size / 2.0F;
  return {low, {high.x, low.y}, high, {low.x, high.y}};
}

void PolygonCollider::describe(Fields& fields) {
  Collider2D::describe(fields);
  REQUIRED(points);
  FIELD(offset);
}

void PolygonCollider::check(Problems& problems) const {
  if (points.size() < 3) problems.add(where(), "a polygon needs at least three points");
}

std::vector<vec2> PolygonCollider::local_outline() const {
  std::vector<vec2> corners = points;
  for (vec2& corner : corners) corner += offset;
  return corners;
}

std::vector<Ref<Collider2D>> colliders_at(vec2 point, LayerMask layers) {
  std::vector<Ref<Collider2D>> found;
  for (Collider2D* collider : service<Roster<Collider2D>>().members()) {
    if (collider->is_on(layers) && contains(collider->outline(), point)) {
      found.emplace_back(collider);
    }
  }
  return found;
}

Ref<Collider2D> cast_ray_2d(vec2 origin, vec2 direction, float length, LayerMask layers) {
  // A direction this short is not normalised. Its span is zero, so only an outline that contains
  // the origin can be hit, whatever the length.
  const bool is_point = glm::length(direction) < kNoDirection;
  const vec2 span = is_point ? vec2(0) : glm::normalize(direction) * length;

  Collider2D* first = nullptr;
  std::pair<float, int> best_rank;
  for (Collider2D* collider : service<Roster<Collider2D>>().members()) {
    if (!collider->is_on(layers)) continue;
    const std::optional<float> along = first_touch(collider->outline(), origin, span);
    if (!along) continue;
    // The share of the way is negated so that the greater pair is the better one: a hit at 0.2
    // with order 0 ranks (-0.2, 0) and beats (-0.5, 9). The >= hands a full tie to the later
    // member. The first hit must be taken unseen, since its rank would mostly lose to the (0, 0)
    // that best_rank starts with.
    if (const std::pair rank(-*along, sprite_order(*collider)); !first || rank >= best_rank) {
      first = collider;
      best_rank = rank;
    }
  }
  return first;
}

int sprite_order(const Collider2D& collider) {
  const Ref<SpriteRenderer> sprite = collider.object().get<SpriteRenderer>();
  return sprite ? sprite->order : 0;
}

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(PolygonCollider);

}  // namespace engine
