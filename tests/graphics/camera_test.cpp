/*
 * Checks cameras by the pixels they draw and by their conversions between screen and world. Each
 * test loads a small stage, and seen_at draws it anew, so a change to an object or camera shows in
 * the next look.
 */
#include "engine/graphics/camera.h"

#include "graphics/drawing_test.h"

namespace engine {
namespace {

using CameraTest = DrawingTest;

TEST_F(CameraTest, AScreenPointLeadsToWhatIsDrawnThere) {
  for (const char* lens : {"half_height: 5", "projection: perspective, field_of_view: 50"}) {
    SCOPED_TRACE(lens);
    load(fmt::format(R"(
- name: camera
  position: [3, -2, -10]
  rotation: [10, -15, 20]
  Camera: {{viewport_min: [0.3, 0.1], viewport_max: [0.9, 1], {}}}
- {{name: dot, scale: 0.6, SpriteRenderer: {{sprite: white}}}}
)",
                     lens));
    const Camera& camera = at<Camera>("/camera");
    // The middle of the pixel that seen_at(-20, 30) reads on a screen of 200 by 100: column 80
    // from the left, row 80 from the bottom. With the first lens, 90 pixels show 10 units, so the
    // dot is about 5 pixels wide and 10 pixels further on it is dark.
    const vec2 point{80.5F, 80.5F};
    at("/dot").position = camera.screen_to_world(point, 9);

    EXPECT_EQ(seen_at(-20, 30), kBright);
    EXPECT_EQ(seen_at(-10, 30), kDark);
    EXPECT_LT(glm::distance(camera.world_to_screen(at("/dot").position), point), 0.01F);
    const Ray ray = camera.ray_through(point);
    const vec3 to_dot = at("/dot").position - ray.origin;
    // The direction has length one, so stretched by the distance it must end at the dot.
    EXPECT_LT(glm::distance(ray.direction * glm::length(to_dot), to_dot), 0.001F);
  }
}

TEST_F(CameraTest, DrawsOnlyItsLayersWithinItsViewportInTheOrderOfDepth) {
  load(R"(
- name: above
  Camera: {depth: 10, half_height: 50, layers: [UI], viewport_min: [0.5, 0]}
- name: below
  Camera: {half_height: 50, layers: [Default], clear_color: "#0000ff", viewport_min: [0.1, 0]}
- {name: hud, layer: UI, scale: [900, 20], SpriteRenderer: {sprite: white, color: "#00ff00"}}
- {name: room, scale: [900, 60], SpriteRenderer: {sprite: white, color: "#ff0000", order: 99}}
- {name: unseen, layer: Item, scale: 900, SpriteRenderer: {sprite: white, order: 100}}
)");
  EXPECT_EQ(seen_at(0, 0), kGreen);
  EXPECT_EQ(seen_at(-1, 0), kRed);
  // Above the red strip, whose half height is 30. The upper camera does not clear, so the lower
  // one's blue shows through.
  EXPECT_EQ(seen_at(0, 40), kBlue);
  // The lower viewport begins at column 20, and this is column 19.
  EXPECT_EQ(seen_at(-81, 0), kDark);
  EXPECT_EQ(Camera::main()->object().name, "below");
  EXPECT_EQ(Camera::showing(*find_layer("UI"))->object().name, "above");
}

TEST_F(CameraTest, TheCutsceneLookDarkensTheCornersAndTheMaskedFadeFollowsItsMask) {
  paint("ramp", [](int x, int) { return glm::ivec4(Rgb(x * 255 / 99), 255); });
  load(kCamera + "- {name: wall, scale: 300, SpriteRenderer: {sprite: white}}");
  Camera& camera = at<Camera>("/camera");

  camera.look = Camera::Look::cutscene;
  EXPECT_GT(seen_at(0, 0).r, 230);
  EXPECT_LT(seen_at(95, 45).r, 160);
  camera.look = Camera::Look::play;

  camera.masked_fade = {Sprite::load("ramp"), 0.5F};
  // The ramp grows brighter to the right. At an amount of 0.5 its darker half is covered, and at 1
  // even the right edge is.
  EXPECT_EQ(seen_at(-50, 0), kDark);
  EXPECT_EQ(seen_at(50, 0), kBright);
  camera.masked_fade.amount = 1;
  EXPECT_EQ(seen_at(99, 0), kDark);
}

}  // namespace
}  // namespace engine
