/*
 * Checks the effects that cover or reshape the picture, on a white room with one button. Each test
 * starts an effect, lets time pass and looks at two things: the brightness of a captured pixel,
 * and whether a touch still reaches the button.
 */
#include "engine/scene/screen.h"

#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/survey.h"
#include "story/screen/camera_mask_fade.h"
#include "story/screen/fade.h"
#include "story/screen/screen_effects.h"
#include "support/core_test.h"

namespace game {
namespace {

class ScreenTest : public CoreTest {
 protected:
  ScreenTest() {
    // The camera clears to white, so a brightness of 255 means that nothing lies over the room and
    // 0 that it is fully black.
    load_core(R"(
- include: Shell/fade
- include: Shell/blur
- name: room_camera
  Camera: {layers: [Default], clear_color: "#ffffff"}
  CameraResolution: {}
  CameraMaskFade: {m_fFadeTime: 1}
- {name: hud, layer: UI, Canvas: {order: 10}, children: [{prefab: UI/widgets#button}]}
)");
  }

  static FadeCtrl& fade() { return *FadeCtrl::instance; }
  static bool button_is_reachable() { return point_reaching(at("button")).has_value(); }

  /// Of a point of the white room, from 0 to 255.
  int brightness() { return capture().at(200, 200).r; }
};

TEST_F(ScreenTest, AFadeOutHoldsTheBlackUntilAFadeIn) {
  fade().FadeOut();
  EXPECT_TRUE(fade().isFadeOut);
  wait(2);
  EXPECT_FALSE(fade().isFadeOut);
  EXPECT_EQ(brightness(), 0);
  EXPECT_FALSE(button_is_reachable());

  fade().FadeIn();
  // Despite its name, the flag is also set while a fade in runs, and it drops when either fade is
  // over.
  EXPECT_TRUE(fade().isFadeOut);
  wait(2);
  EXPECT_FALSE(fade().isFadeOut);
  EXPECT_EQ(brightness(), 255);
  EXPECT_TRUE(button_is_reachable());
}

TEST_F(ScreenTest, TheDipIsSeenAndLeavesNothingBehindEvenIfAFadeCutsItShort) {
  fade().FadeOutInAnimation();
  wait(0.4);
  EXPECT_EQ(brightness(), 0);
  // The dip turns the screen black without raising the flag that the other two fades raise.
  EXPECT_FALSE(fade().isFadeOut);
  fade().FadeIn();
  wait(2);
  EXPECT_EQ(brightness(), 255);
}

TEST_F(ScreenTest, TheBlurStopsTouchesOnlyWhenAsked) {
  BlurCtrl::instance->Show_Blur(true, false);
  EXPECT_TRUE(button_is_reachable());
  BlurCtrl::instance->Show_Blur(true, true);
  EXPECT_FALSE(button_is_reachable());
  // Hiding the blur frees the button even though blocking is asked for in the same call.
  BlurCtrl::instance->Show_Blur(false, true);
  EXPECT_TRUE(button_is_reachable());
}

TEST_F(ScreenTest, TheViewportIsCentredAndFollowsTheScreen) {
  // The shares are of the screen's width and height. 1600x1200 keeps 900 of its rows, which is
  // 16:9; 2160x1080 keeps about 2039 columns and 1920x1080 about 1016 rows, both close to 1.89:1.
  const std::pair<glm::ivec2, vec2> cases[] = {
      {{1600, 1200}, {1, 0.75F}}, {{2160, 1080}, {0.944F, 1}}, {{1920, 1080}, {1, 0.941F}}};
  for (const auto& [screen, share] : cases) {
    service<Screen>().size = screen;
    step();
    const Rect viewport = at<Camera>("room_camera").viewport;
    EXPECT_LT(glm::distance(viewport.size(), share), 0.001F) << screen.x;
    EXPECT_LT(glm::distance(viewport.center(), vec2(0.5F)), 0.001F);
  }
}

TEST_F(ScreenTest, AMaskFadeIgnoresASecondStartAndCanSwitchItselfOff) {
  auto& effect = at<CameraMaskFade>("room_camera");
  effect.FadeStart(0, 1, false);
  wait(0.5);
  // The fade lasts one second, so the first one is over at 1.1 seconds. Had this call restarted
  // it, it would still be running then.
  effect.FadeStart(0, 0, true);
  wait(0.6);
  EXPECT_FALSE(effect.isFade());
  EXPECT_EQ(brightness(), 0);

  // The fade ends at 0.9, not at 0, so full white can only mean that the effect has switched
  // itself off.
  effect.FadeStart(1, 0.9F, true);
  wait(1.1);
  EXPECT_EQ(brightness(), 255);
}

}  // namespace
}  // namespace game
