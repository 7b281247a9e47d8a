/*
 * Loads lists, sliders, toggles, typed text and a debug button, works them by touch or by direct
 * calls, and checks positions, values and the order of their callbacks. The scrolling tests share
 * one list and take a step after loading, so that the layout is in place before they touch it.
 * Expected places follow from the sizes in the scene text, in world units with y up.
 */
#include "engine/ui/debug_panel.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_reveal.h"
#include "engine/ui/toggle.h"
#include "ui/interface_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using WidgetsTest = InterfaceTest;

// The view spans y -100 to 100 and the list hangs from its top. The first row takes y 0 to 100,
// the second -100 to -20.
constexpr const char* kScrollingList = R"(
- name: view
  size: [400, 200]
  Image: {}
  ScrollView: {content: list, horizontal: false, on_drag_begin: Listener.hear(0)}
  children:
    - name: list
      size: [400, 0]
      pivot: top
      ListLayout: {spacing: 20, fit_content: true}
      children:
        - {name: first, size: [400, 100], Image: {}, Button: {on_click: Listener.hear(1)}}
        - {name: skipped, active: false, size: [400, 100]}
        - {name: second, size: [400, 80], pivot: bottom, Image: {}, Slider: {}}
        - {name: third, size: [400, 780]}
)";

TEST_F(WidgetsTest, AListSkipsWhatIsOffAndSizesItself) {
  load_interface(kScrollingList);
  step();
  // 100 + 80 + 780 and two gaps of 20. The inactive row adds neither height nor a gap.
  EXPECT_EQ(at("~list").rect().size().y, 1000);
  EXPECT_EQ(at("~first").world_position().y, 50);
  // This row's pivot is its bottom edge, so its position is -100 and not its middle, -60.
  EXPECT_EQ(at("~second").world_position().y, -100);
}

TEST_F(WidgetsTest, ADragScrollsInsteadOfClickingAndGlidesToTheEdge) {
  load_interface(kScrollingList);
  step();
  // 6 units are 3 pixels, too little for a drag, so this is still a click.
  drag({0, 20}, {0, 26});
  EXPECT_THAT(heard(), ElementsAre(1));

  act(Kind::Press, {0, 20});
  act(Kind::Move, {60, 80});
  // 100 at rest and 60 dragged. The sideways part is dropped, as the view does not scroll
  // horizontally.
  EXPECT_NEAR(at("~list").position.y, 160, 0.01);
  EXPECT_EQ(at("~list").position.x, 0);
  act(Kind::Release, {60, 80});
  // The button has moved along under the pointer, so the release lands on it again, and still
  // there is no click.
  EXPECT_THAT(heard(), ElementsAre(0));
  step(120);
  EXPECT_GT(at("~list").position.y, 250);

  act(Kind::Wheel, {0, 0}, -20);
  step(120);
  // The far end: the rest position of 100 plus the 800 by which the list exceeds the view.
  EXPECT_NEAR(at("~list").position.y, 900, 0.01);

  at("~third").hide();
  at("~second").hide();
  step(2);
  EXPECT_NEAR(at("~list").position.y, 100, 0.01) << "a short list rests at its pivot";
}

TEST_F(WidgetsTest, ADragThatRestsBeforeItsReleaseDoesNotGlide) {
  load_interface(kScrollingList);
  step();
  act(Kind::Press, {0, 20});
  act(Kind::Move, {0, 80});
  // These still steps use up the speed of the move, so the release has none to pass on.
  step(20);
  act(Kind::Release, {0, 80});
  step(60);
  EXPECT_NEAR(at("~list").position.y, 160, 0.1);
}

TEST_F(WidgetsTest, ASliderKeepsADragFromItsScrollView) {
  load_interface(kScrollingList);
  step();
  drag({0, -60}, {100, 300});
  // Only x counts, even far above the slider: (100 + 200) / 400.
  EXPECT_NEAR(at<Slider>("~second").value(), 0.75, 1e-4);
  EXPECT_EQ(at("~list").position.y, 100);
}

TEST_F(WidgetsTest, ASliderCallsOnEveryChangeEvenWhileItIsOff) {
  load_interface(R"(
- name: slider
  active: false
  size: [400, 40]
  Slider: {on_change: Listener.hear(1), fill: ., knob: knob}
  Image: {}
  children: [{name: knob, size: 40}]
)");
  auto& slider = at<Slider>("~slider");
  for (const float value : {0.0F, 0.0F, 1.0F, 7.0F, 0.25F}) slider.set_value(value);
  // Five values give three calls; the second 0 repeats the first and is no change.
  EXPECT_THAT(heard(), ElementsAre(1, 1, 1));
  EXPECT_EQ(at<Image>("~slider").fill, 0.25F);
  // A quarter of the way from -200 to 200.
  EXPECT_EQ(at("~knob").world_position().x, -100);
}

TEST_F(WidgetsTest, AToggleTurnsTheOthersOfItsGroupOffFirst) {
  load_interface(R"(
- name: a
  size: 100
  Toggle: {is_on: true, group: .., mark: tick, on_change: Listener.hear(1)}
  children: [{name: tick, active: false}]
- {name: b, size: 100, Image: {}, Toggle: {group: .., on_change: Listener.hear(2)}}
)");
  EXPECT_TRUE(at("~tick").is_shown());
  tap({0, 0});
  // Loading a toggle that is on makes no call. The old one reports before the new one, so a
  // listener does not hear of two that are on.
  EXPECT_THAT(heard(), ElementsAre(1, 2));
  EXPECT_TRUE(at<Toggle>("~b").is_on());
  EXPECT_FALSE(at("~tick").is_shown());
}

TEST_F(WidgetsTest, ARevealTypesBreathesAndCanBeCutShort) {
  load_interface("- {name: line, Text: {}, TextReveal: {letters_per_second: 10, pause_time: 1}}");
  auto& reveal = at<TextReveal>("~line");
  const Text& text = at<Text>("~line");
  std::vector<bool> typing;
  reveal.on_typing = [&](bool is_typing) { typing.push_back(is_typing); };

  reveal.reveal("<color=#ff0000>Né</color>. Go");
  step(8);
  // The tags take no time and do not count: these two are the N and the é.
  EXPECT_EQ(text.visible_characters, 2);
  step(30);
  // The full stop brings the pause, which still counts as revealing.
  EXPECT_EQ(reveal.state(), TextReveal::State::Paused);
  EXPECT_TRUE(reveal.is_revealing());
  step(60);
  // Six characters take 0.6 s and the pause 1 s, about 96 steps at 60 a second; 98 have passed.
  EXPECT_TRUE(reveal.is_finished());
  EXPECT_THAT(typing, ElementsAre(true, false, true, false));

  reveal.reveal("Another line");
  step();
  reveal.finish();
  EXPECT_TRUE(reveal.is_finished());
  EXPECT_EQ(text.visible_characters, Text::kAllCharacters);
  EXPECT_FALSE(typing.back());

  reveal.reveal("");
  step();
  EXPECT_TRUE(reveal.is_finished());
  reveal.reset();
  EXPECT_FALSE(reveal.is_finished());
}

class ClickCounter : public DebugPanel {
 public:
  int clicks = 0;

 private:
  // Adds one for each call that reports a click, so a click reported in two steps would show.
  void on_debug_ui() override { clicks += debug_button({10, 10}, {100, 80}, "Test") ? 1 : 0; }
};

REGISTER_COMPONENT(ClickCounter);

TEST_F(WidgetsTest, ADebugButtonCountsPixelsFromTheTopLeft) {
  load_interface("- {name: debug, ClickCounter: {}}");
  // 30 pixels from the left and 30 from the top, inside the button. The next tap is 510 from the
  // top, and the drag only ends on the button.
  tap({-900, 480});
  tap({-900, -480});
  drag({0, 0}, {-900, 480});
  step(5);
  EXPECT_EQ(at<ClickCounter>("~debug").clicks, 1);
}

}  // namespace
}  // namespace engine
