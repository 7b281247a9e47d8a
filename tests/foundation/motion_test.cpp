/*
 * Steps a small scene by hand and checks how many frames fades, shakes and blinks last and what
 * they leave behind. The expected counts rest on 60 frames a second: a fade of 0.5 seconds takes
 * 30.
 */
#include "foundation/motion.h"

#include "engine/graphics/sprite_renderer.h"
#include "support/game_test.h"

namespace game {
namespace {

class MotionTest : public GameTest {
 protected:
  MotionTest() {
    load("[{name: lamp, position: [30, 40], SpriteRenderer: {}, children: [{name: glow}]}]");
  }

  /// Runs it to its end, calling `watch` in each of its frames.
  int frames_of(
      Routine routine, const std::function<void()>& watch = [] {}) {
    int frames = 0;
    // The cap of 1000 keeps a routine that never ends from hanging the run.
    for (lamp()->start(routine); routine.is_running() && frames < 1000; ++frames, step()) watch();
    return frames;
  }

  static Ref<SpriteRenderer> lamp() { return at("lamp").get<SpriteRenderer>(); }
};

TEST_F(MotionTest, FadesTakeWholeFramesAndEndExactlyOnTheirGoal) {
  EXPECT_EQ(frames_of(step_alpha(lamp(), 0, 0.1F)), 10);
  EXPECT_EQ(lamp()->color.a, 0);
  EXPECT_EQ(frames_of(fade_alpha(lamp(), 0, 0.7F, 0.5F)), 30);
  EXPECT_EQ(lamp()->color.a, 0.7F);
  // A fade of zero seconds still takes one frame and reaches its goal.
  EXPECT_EQ(frames_of(fade_alpha(lamp(), 1, 0, 0)), 1);
  EXPECT_EQ(lamp()->color.a, 0);
}

TEST_F(MotionTest, AShakeAndABlinkLeaveThingsAsTheyWere) {
  vec2 furthest{0};
  frames_of(shake(&at("lamp"), 0.5F, {5, 0}), [&] {
    furthest = glm::max(furthest, glm::abs(vec2(at("lamp").position) - vec2(30, 40)));
  });
  // Above 2, so that a shake that hardly moves fails; 5 is the given reach.
  EXPECT_THAT(furthest.x, testing::AllOf(testing::Gt(2), testing::Le(5)));
  EXPECT_EQ(furthest.y, 0);
  EXPECT_EQ(at("lamp").position, vec3(30, 40, 0));

  int dark_frames = 0;
  frames_of(blink(&at("glow"), 3, 0.1F), [&] { dark_frames += !at("glow").is_active(); });
  // Three blinks, each dark for 0.1 seconds or 6 frames.
  EXPECT_EQ(dark_frames, 18);
  EXPECT_TRUE(at("glow").is_active());
}

}  // namespace
}  // namespace game
