/*
 * Draws interfaces in an off-screen window and judges the captured pixels. A test loads a layout,
 * takes a picture and then either reads the colour at one point of the interface or counts the
 * pixels whose channel lies in a range, which needs no exact letter shapes.
 */
#include "device/gl_window.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/survey.h"
#include "engine/ui/text.h"
#include "ui/interface_test.h"

namespace engine {
namespace {

/// A base of its own, so that the context outlives the stage.
struct OffScreenContext {
  device::GlWindow window{device::GlWindow::Place::OffScreen, {64, 64}};
};

class InterfaceDrawingTest : private OffScreenContext, public InterfaceTest {
 protected:
  static Bitmap picture() { return service<Renderer>().capture(); }

  static glm::ivec3 color_at(const Bitmap& bitmap, vec2 place) {
    const glm::ivec2 point = on_screen(place);
    // The bitmap's rows run the other way from the screen's, so row 0 becomes the last one.
    return bitmap.at(point.x, bitmap.size.y - 1 - point.y);
  }

  /// How many pixels have from `low` to `high` of this channel.
  static int count(const Bitmap& bitmap, int channel, int low, int high = 255) {
    int found = 0;
    // Four bytes make a pixel, so starting at `channel` and stepping by four stays in it: 0 is
    // red, 2 is blue.
    for (std::size_t i = channel; i < bitmap.bytes.size(); i += 4) {
      found += bitmap.bytes[i] >= low && bitmap.bytes[i] <= high ? 1 : 0;
    }
    return found;
  }
};

TEST_F(InterfaceDrawingTest, GroupsMultiplyAndClipsAndFillsCut) {
  load_interface(R"(
- name: window
  size: 200
  ClipMask: {}
  Group: {alpha: 0.5}
  children: [{name: bar, size: [800, 100], Group: {alpha: 0.8}, Image: {color: "#ff0000", fill: 0.5}}]
)");
  const Bitmap shown = picture();
  // The two groups multiply: 255 * 0.5 * 0.8 = 102. The bar reaches from -400 to 400, but the mask
  // cuts it at -100, before the second point, and the half fill ends at 0, before the third.
  EXPECT_NEAR(color_at(shown, {-50, 0}).r, 102, 2);
  EXPECT_EQ(color_at(shown, {-110, 0}).r, 0);
  EXPECT_EQ(color_at(shown, {10, 0}).r, 0);
}

TEST_F(InterfaceDrawingTest, LettersAppearInTheirColoursAsFarAsTheyAreRevealed) {
  load_interface(
      "- {name: line, Text: {text: 'H<color=#0000ff>H</color>', size: 200, color: '#ff0000'}}");
  // Only the second H is blue, so this is the size of one letter in pixels.
  const int whole_letter = count(picture(), 2, 128);
  EXPECT_GT(whole_letter, 500);

  at<Text>("~line").visible_characters = 1;
  const Bitmap half = picture();
  // With one character revealed, the red H covers about as much as the blue one did, and no trace
  // of blue may remain.
  EXPECT_NEAR(count(half, 0, 128), whole_letter, whole_letter * 0.1);
  EXPECT_EQ(count(half, 2, 1), 0);
}

TEST_F(InterfaceDrawingTest, TextIsRasterisedForTheScreenAndNotMagnified) {
  load_interface("- {name: line, position: [0.3, 0.3], Text: {text: HEL, size: 100}}");
  const auto share_of_soft_pixels = [&](glm::ivec2 screen) {
    service<Screen>().size = screen;
    step();
    const Bitmap shown = picture();
    // The share of edge pixels, neither dark nor fully lit, among all that the letters touch. At
    // four times the size, edges grow about fourfold and areas sixteenfold, so sharp letters bring
    // the share down to about a quarter; a magnified picture would keep it about the same.
    return static_cast<float>(count(shown, 0, 20, 235)) / static_cast<float>(count(shown, 0, 20));
  };
  const float small = share_of_soft_pixels({400, 400});
  EXPECT_LT(share_of_soft_pixels({1600, 1600}), small / 2.5F);
}

TEST_F(InterfaceDrawingTest, TheShowcaseDrawsWithoutAFaultAndAllItsTextsFit) {
  stage.load_scene("Showcase");
  step(3);
  picture();
  // Makes sure that the loop below has texts to check.
  EXPECT_GT(visible_texts().size(), 7U);
  for (const VisibleText& text : visible_texts()) EXPECT_TRUE(text.fits) << text.text;
}

}  // namespace
}  // namespace engine
