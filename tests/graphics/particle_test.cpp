/*
 * Checks particle systems by their counts after a number of game steps and by the pixels they
 * draw.
 */
#include "engine/graphics/particle_system.h"
#include "graphics/drawing_test.h"

namespace engine {
namespace {

using ParticleTest = StageTest;
using ParticleDrawingTest = DrawingTest;

TEST_F(ParticleTest, AnEffectPlaysUntilTheLastParticleOfItsPartsDies) {
  load(R"(
- name: tap
  ParticleSystem: {burst: 3, lifetime: 0.2}
  children: [{name: sparks, ParticleSystem: {burst: 8, lifetime: 0.5}}]
)");
  ParticleSystem& tap = at<ParticleSystem>("/tap");
  // A copy taken before anything plays. The same next number from both at the end shows that
  // particles use up none of the stage's own chance.
  Random undisturbed = stage.chance();
  EXPECT_FALSE(tap.is_playing());

  tap.play();
  // At 60 steps a second, 20 steps outlast the tap's 0.2 seconds but not the sparks' 0.5, which
  // run out during the 12 steps below.
  step(20);
  EXPECT_EQ(tap.particle_count(), 0);
  EXPECT_EQ(at<ParticleSystem>("/tap/sparks").particle_count(), 8);
  EXPECT_TRUE(tap.is_playing());
  step(12);
  EXPECT_FALSE(tap.is_playing());
  EXPECT_EQ(stage.chance().integer(0, 1 << 30), undisturbed.integer(0, 1 << 30));
}

TEST_F(ParticleTest, AStreamKeepsItsRateUntilItIsStoppedOrSwitchedOff) {
  load("- {name: rain, ParticleSystem: {autoplay: true, loop: true, prewarm: true, rate: 40}}");
  ParticleSystem& rain = at<ParticleSystem>("/rain");
  EXPECT_NEAR(rain.particle_count(), 40, 2);
  step(200);
  EXPECT_NEAR(rain.particle_count(), 40, 2);

  rain.stop();
  step(30);
  EXPECT_NEAR(rain.particle_count(), 20, 2);
  at("/rain").hide();
  rain.play();
  EXPECT_EQ(rain.particle_count(), 0);
}

TEST_F(ParticleDrawingTest, ParticlesFaceTheCameraWithTheLatestPicture) {
  paint_quarters();
  load(R"(
- name: camera
  position: [-1, 0, 0]
  rotation: [0, 90, 0]
  Camera: {projection: perspective, field_of_view: 90}
- name: mark
  ParticleSystem: {sprite: white, autoplay: true, size: 0.5, speed: 2, direction: 0, fade_in: 0}
)");
  step(14);
  // In 14 steps at speed 2 the particle moves about 0.47 metres, or 23 pixels, to the side. Half a
  // metre wide, it has left the middle.
  EXPECT_EQ(seen_at(25, 0), kBright);
  EXPECT_EQ(seen_at(0, 0), kDark);
  at<ParticleSystem>("/mark").sprite = Sprite::load("quarters");
  EXPECT_EQ(seen_at(20, 5), kRed);
}

}  // namespace
}  // namespace engine
