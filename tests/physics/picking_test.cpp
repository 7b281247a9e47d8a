/*
 * Tests which collider is found at a point, along a flat ray or along a ray through space. Each
 * test loads a small scene and compares the names of what was hit. Flat queries at a point prefer
 * the higher drawing order, while rays with a direction take the nearest hit. Layers, switched-off
 * colliders, hidden objects and degenerate scales are covered as well.
 */
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "support/stage_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class PickingTest : public StageTest {
 protected:
  static std::vector<std::string> names_at(vec2 point, LayerMask layers = kAllLayers) {
    std::vector<std::string> names;
    for (const auto& collider : colliders_at(point, layers))
      names.push_back(collider->object().name);
    return names;
  }
  static std::string name_of(const Ref<Collider2D>& hit) { return hit ? hit->object().name : ""; }
  static std::string name_of(const std::optional<RayHit>& hit) {
    return hit ? hit->collider->object().name : "";
  }
};

TEST_F(PickingTest, AShapeFollowsItsObjectEvenWhenFlatOrMirrored) {
  load(R"(
- name: board
  position: [100, 0, 50]
  rotation: 90
  scale: [100, -100, 0]
  children:
    - {name: key, BoxCollider: {size: [2, 0.2], offset: [1, 0.5]}}
- {name: arch, PolygonCollider: {points: [[0,0],[0,30],[30,30],[30,0],[20,0],[20,20],[10,20],[10,0]]}}
- {name: gone, scale: 0, BoxCollider: {size: 1000}})");
  // The key spans 0 to 2 by 0.4 to 0.6 on the board. Scaled by 100 and -100, turned by 90 degrees
  // and moved by 100, it covers x 140 to 160 and y 0 to 200. If the mirroring were ignored it
  // would cover x 40 to 60, which the miss at 50, 100 rules out.
  EXPECT_THAT(names_at({150, 190}), ElementsAre("key"));
  EXPECT_THAT(names_at({150, -10}), IsEmpty());
  EXPECT_THAT(names_at({50, 100}), IsEmpty());
  // At height 20 a line sideways runs exactly through the corners of the notch, where counting
  // crossed edges easily goes wrong. The point lies in the left leg.
  EXPECT_THAT(names_at({5, 20}), ElementsAre("arch")) << "level with two corners";
  EXPECT_THAT(names_at({15, 10}), IsEmpty()) << "under the arch";

  for (const std::string path : {"board/key", "arch"}) {
    const std::vector<vec3> points = at<Collider>(path).aim_points();
    EXPECT_GT(points.size(), 20U);
    // A point offered for aiming must hit its own collider and nothing else. The huge box scaled
    // to 0 would show up here if it still had an area.
    for (const vec3 point : points) EXPECT_THAT(names_at(point), ElementsAre(at(path).name));
  }
}

TEST_F(PickingTest, QueriesGoByLayerLifeAndOrder) {
  load(R"(
- {name: a, layer: Puzzle, BoxCollider: {size: 10}, SpriteRenderer: {order: 5}}
- {name: b, layer: Puzzle, BoxCollider: {size: 10}, SpriteRenderer: {order: 3}}
- {name: c, layer: Puzzle, BoxCollider: {size: 10}, SpriteRenderer: {order: 3}}
- {name: d, BoxCollider: {size: 10}, SpriteRenderer: {order: 9}})");
  const LayerMask puzzle = layer_mask("Puzzle");
  // A ray without direction asks what lies at the point. Of the Puzzle layer a has the highest
  // order, 5; d has 9 but is on another layer.
  EXPECT_EQ(name_of(cast_ray_2d({0, 0}, {0, 0}, 5, puzzle)), "a");
  EXPECT_EQ(live_colliders(puzzle).size(), 3U);

  at<Collider>("a").set_enabled(false);
  // With a off, b and c tie at order 3 and the later one in the scene wins.
  EXPECT_EQ(name_of(cast_ray_2d({0, 0}, {0, 0}, 5, puzzle)), "c");
  at<Collider>("a").set_enabled(true);
  at("b").hide();
  EXPECT_THAT(names_at({0, 0}, puzzle), ElementsAre("a", "c"));
}

TEST_F(PickingTest, AFlatRayMeetsTheNearestWithinItsLength) {
  load(R"(
- {name: near, position: [10, 0], BoxCollider: {size: 4}}
- {name: far, position: [20, 0], BoxCollider: {size: 4}, SpriteRenderer: {order: 9}})");
  // The direction is brought to length 1 first, so 30 is a true distance. The near box starts at
  // 8: it is hit here, though far is drawn above it, and missed below with a length of 7, which
  // times 3 would have reached.
  EXPECT_EQ(name_of(cast_ray_2d({0, 0}, {0.5, 0}, 30)), "near");
  EXPECT_EQ(name_of(cast_ray_2d({0, 0}, {3, 0}, 7)), "");
  EXPECT_EQ(name_of(cast_ray_2d({0, 0}, {-1, 0}, 30)), "");
  EXPECT_EQ(name_of(cast_ray_2d({0, 0}, {1e-7, 0}, 30)), "") << "rounding is no direction";
}

TEST_F(PickingTest, ASolidRayMeetsTheNearestSurfaceAhead) {
  load(R"(
- {name: behind, position: [0, 0, -1], BoxCollider3D: {size: 0.5}}
- {name: crate, position: [0, 0, 1], rotation: [0, 45, 0], BoxCollider3D: {size: 0.5}}
- {name: pin, position: [0.1, 0, 0.4], BoxCollider3D: {size: 0.0002}}
- {name: card, layer: Item, position: [0, 0, 1.5], scale: [1, 1, 0], BoxCollider3D: {size: 2}})");
  const std::optional<RayHit> hit = cast_ray({{0.05, 0, 0}, {0, 0, 9}});
  ASSERT_EQ(name_of(hit), "crate");
  // The crate is turned by 45 degrees, so its front edge stands sqrt(0.125), about 0.354, before
  // its centre at z 1. The ray is 0.05 to the side, where the slanted face lies 0.05 further back:
  // 1.05 - 0.354 = 0.696.
  EXPECT_NEAR(hit->point.z, 1.05 - std::sqrt(0.125), 1e-5);
  EXPECT_EQ(name_of(cast_ray({{0.1, 0, 0}})), "pin");
  // The card has no depth, since its z scale is 0, and must still be hit. The layer mask keeps the
  // crate in front of it out of the way.
  EXPECT_EQ(name_of(cast_ray({}, 2, layer_mask("Item"))), "card");
  // At x 0 the crate's edge is about 0.646 away, just beyond the 0.6 allowed.
  EXPECT_EQ(name_of(cast_ray({}, 0.6)), "");
}

TEST_F(PickingTest, AMeshIsHitOnItsOwnSurfaceOnly) {
  load(R"(
- name: ring
  model: Models/signet_ring
  change: {signet_ring_body: {MeshCollider: {}}})");
  const std::vector<vec3> points = at<Collider>("~signet_ring_body").aim_points();
  // Stops the test here if there are no points, as front() on an empty vector is undefined.
  ASSERT_THAT(points, testing::Not(IsEmpty()));
  vec3 low = points.front();
  vec3 high = points.front();
  for (const vec3 point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const vec3 eye(0.1, 0.2, -0.4);
  EXPECT_EQ(name_of(cast_ray({eye, points.front() - eye})), "signet_ring_body");

  const vec3 middle = (low + high) / 2.0F;
  // Each ray starts one unit from the middle of the ring's bounds and runs through it. A box
  // around the mesh would be hit three times; the mesh itself lets the ray along the hole pass.
  const auto hits = [&](vec3 axis) { return cast_ray({middle - axis, axis}).has_value(); };
  EXPECT_EQ(hits({1, 0, 0}) + hits({0, 1, 0}) + hits({0, 0, 1}), 2) << "one goes through the hole";
}

}  // namespace
