/*
 * Sends presses, moves and releases to a loaded canvas and checks which controls answer, and asks
 * the pointer what lies under a place. Each event goes in through act, drag or tap and takes a
 * step; clicks come back as numbers noted by the Listener on "/ui", hits as object names. Places
 * are world units, two to a pixel until a test resizes the screen. Since heard() empties the list,
 * each check sees just what came after the one before.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/group.h"
#include "engine/ui/survey.h"
#include "ui/interface_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The button covers x 100 to 300 and y -50 to 50, its icon x 180 to 220. A z scale of 0 makes the
// button's matrix singular, and it must still be hit.
constexpr const char* kButtonOnAPanel = R"(
- name: panel
  size: [800, 400]
  Image: {}
  Group: {}
  children:
    - name: button
      position: [200, 0]
      size: [200, 100]
      scale: [1, 1, 0]
      Image: {}
      Button: {on_click: Listener.hear(7)}
      children: [{name: icon, size: 40, Image: {}}, {name: label, anchor: fill, Text: {text: Go}}]
)";

class PointerTest : public InterfaceTest {
 protected:
  static std::vector<std::string> names_at(vec2 place) {
    std::vector<std::string> names;
    for (const auto& hit : Pointer::elements_at(on_screen(place)))
      names.push_back(hit->object().name);
    return names;
  }
};

TEST_F(PointerTest, AClickIsAPressAndAReleaseOnTheSameUsableControl) {
  load_interface(kButtonOnAPanel);
  // The press lands on the icon and the release beside it, on the bare button: still one click of
  // the button.
  drag({200, 0}, {280, 30});
  EXPECT_THAT(heard(), ElementsAre(7));

  // No click: a release off the button, a press off it, a button off at the release, one off at
  // the press, and a group that is off.
  drag({200, 0}, {0, 0});
  drag({0, 0}, {200, 0});
  act(Kind::Press, {200, 0});
  at<Button>("~button").interactable = false;
  act(Kind::Release, {200, 0});
  act(Kind::Press, {200, 0});
  at<Button>("~button").interactable = true;
  act(Kind::Release, {200, 0});
  at<Group>("~panel").interactable = false;
  tap({200, 0});
  EXPECT_THAT(heard(), IsEmpty());

  // An unusable group still catches touches. The label fills the button but is no hit.
  EXPECT_THAT(names_at({200, 0}), ElementsAre("icon", "button", "panel"));
  at<Group>("~panel").blocks_touches = false;
  EXPECT_THAT(names_at({200, 0}), IsEmpty());
}

TEST_F(PointerTest, AControlIsSelectedThroughTheStepOfItsReleaseAndNoLonger) {
  load_interface(kButtonOnAPanel);
  const Pointer& pointer = service<Pointer>();
  act(Kind::Press, {200, 0});
  at("~button").hide();
  act(Kind::Release, {0, 0});
  // Neither hiding the button nor releasing elsewhere clears the selection within the step of the
  // release.
  EXPECT_EQ(pointer.selected().get(), &at<Button>("~button"));
  step();
  EXPECT_FALSE(pointer.selected());

  tap({0, 0});
  EXPECT_FALSE(pointer.selected());
}

TEST_F(PointerTest, FeedbackComesAndGoesWithoutTouchingTheObject) {
  load_interface(kButtonOnAPanel);
  const Button& button = at<Button>("~button");
  act(Kind::Move, {200, 0});
  EXPECT_GT(button.swell(), 1);
  act(Kind::Press, {200, 0});
  step(10);
  EXPECT_LT(button.swell(), 1);
  EXPECT_EQ(button.object().scale, vec3(1, 1, 0));
  act(Kind::Release, {0, 0});
  step(30);
  // Exact equality: the swell has to arrive at 1, not just approach it.
  EXPECT_EQ(button.swell(), 1);
  EXPECT_EQ(button.tint(), kWhite);
}

TEST_F(PointerTest, HitsFollowOrderTurnsClipsAndHoles) {
  load_interface(R"(
- {name: lifted, size: 100, Canvas: {order: 5}, Image: {}}
- {name: shade, anchor: fill, Image: {mask: outside}}
- {name: hole, position: [-600, 0], size: 100, Image: {mask: shape}}
- {name: bar, position: [600, 0], size: [400, 20], rotation: 45, Image: {}}
- {name: flat, size: 100, scale: 0, Image: {}}
- name: window
  position: [0, 300]
  size: 100
  ClipMask: {}
  children: [{name: wide, size: [600, 50], Canvas: {order: 9}, Image: {}}]
)");
  EXPECT_THAT(names_at({0, 0}), ElementsAre("lifted", "shade"));
  EXPECT_THAT(names_at({-600, 0}), IsEmpty());
  // From the bar's centre this is (100, 100), 141 along its turned axis, within the half length of
  // 200. (700, 0) would hit an unturned bar.
  EXPECT_THAT(names_at({700, 100}), ElementsAre("bar", "shade"));
  EXPECT_THAT(names_at({700, 0}), ElementsAre("shade"));
  // The window clips at x 50, even though the wide child has a canvas order of its own.
  EXPECT_THAT(names_at({40, 300}), ElementsAre("wide", "shade"));
  EXPECT_THAT(names_at({60, 300}), ElementsAre("shade"));
}

TEST_F(PointerTest, TheCanvasFollowsTheScreenAndTheViewport) {
  load_interface(
      "- {name: corner, anchor: top_right, pivot: top_right, size: 100, Image: {},"
      "   Button: {on_click: Listener.hear(1)}}");
  service<Screen>().size = {1000, 1000};
  Camera::main()->viewport = {{0, 0.25F}, {1, 0.75F}};
  step();
  // The viewport is 1000x500 pixels. The height stays 1080 units, so the width is 1000 * 1080 /
  // 500 = 2160.
  EXPECT_EQ(at("/ui").rect().size(), vec2(2160, 1080));
  EXPECT_FLOAT_EQ(at<Canvas>("/ui").scale_factor(), 500.0F / 1080);
  EXPECT_EQ(Pointer::elements_at({990, 740}).size(), 1U);
  EXPECT_THAT(Pointer::elements_at({990, 760}), IsEmpty());
}

TEST_F(PointerTest, TheSurveyListsWhatCanBeReachedAndRead) {
  load_interface(std::string(kButtonOnAPanel) +
                 "- {name: cover, position: [170, 0], size: 200, Image: {}}");
  // The cover ends at x 270, which leaves the button a free strip up to 300.
  ASSERT_EQ(reachable_controls().size(), 1U);
  tap(Camera::main()->screen_to_world(point_reaching(at("~button")).value()));
  EXPECT_THAT(heard(), ElementsAre(7));
  EXPECT_EQ(visible_texts().at(0).text, "Go");

  // Now the cover spans x 100 to 300, the whole button.
  at("~cover").position.x = 200;
  at<Group>("~panel").alpha = 0;
  EXPECT_THAT(reachable_controls(), IsEmpty());
  EXPECT_FALSE(point_reaching(at("~button")));
  EXPECT_THAT(visible_texts(), IsEmpty());
}

}  // namespace
}  // namespace engine
