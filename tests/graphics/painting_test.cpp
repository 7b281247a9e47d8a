/*
 * Checks the flat painter pixel by pixel: blending, clips, glyphs, blurs, masks and effects, and
 * how little is drawn again while a scene stays the same. Tests load sprites from a scene or give
 * sketch() a function that paints directly, then change something and look again. Both seen_at()
 * and capture() draw a frame and statistics() tells of the latest, so the order of these calls
 * matters. One unit is one pixel, counted from the middle with y upwards.
 */
#include <GLES3/gl3.h>

#include <utility>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "graphics/drawing_test.h"

namespace engine {
namespace {

/// Draws whatever a test tells it to.
struct Sketch : Drawable {
  void draw(Painter& painter) const override {
    // Until sketch() has set strokes it is empty, and calling an empty std::function would throw.
    if (strokes) strokes(painter);
  }
  std::function<void(Painter&)> strokes;
};
REGISTER_COMPONENT(Sketch);

constexpr Quad kWholeScreen{.rect = {{-100, -50}, {100, 50}}};

class PaintingTest : public DrawingTest {
 protected:
  // The sketch comes last in the scene, so what behind describes is painted under it. The strokes
  // are set after loading, which creates the component, and run again in later frames, so what
  // they capture has to outlive those.
  void sketch(std::function<void(Painter&)> strokes, const std::string& behind = "") {
    load(kCamera + behind + "- {name: sketch, Sketch: {}}");
    at<Sketch>("/sketch").strokes = std::move(strokes);
  }

  // Averages the red channel alone, the first of four bytes a pixel: 0 is black and 1 is white.
  static float mean_brightness() {
    const Bitmap shot = renderer().capture();
    float sum = 0;
    for (std::size_t i = 0; i < shot.bytes.size(); i += 4) sum += shot.bytes[i];
    return sum / (255 * kSize.x * kSize.y);
  }
};

TEST_F(PaintingTest, ASpriteIsUprightCentredAndOfItsSizeWhateverItsZ) {
  paint_quarters();
  load(kCamera + R"(
- {name: it, position: [10, 0, -500], scale: [40, 40, 0], SpriteRenderer: {sprite: quarters}}
- {name: blank, SpriteRenderer: {}}
)");
  // 40 units centred on x = 10 cover -10 to 29 across and -20 to 19 upwards; one pixel further it
  // is dark.
  EXPECT_EQ(seen_at(-10, 19), kRed);
  EXPECT_EQ(seen_at(29, 19), kGreen);
  EXPECT_EQ(seen_at(-10, -20), kBlue);
  EXPECT_EQ(seen_at(-11, 19), kDark);
  EXPECT_EQ(seen_at(29, 20), kDark);

  at("/it").set_euler({0, 0, 90});
  EXPECT_EQ(seen_at(0, 10), kGreen);
}

TEST_F(PaintingTest, OrderComesBeforeTheFileAndColoursBlend) {
  load(kCamera + R"(
- {name: top, scale: 10, SpriteRenderer: {sprite: white, color: "#ff0000", order: 1}}
- {name: first, scale: 80, SpriteRenderer: {sprite: white, color: "#00ff00"}}
- {name: second, scale: 40, SpriteRenderer: {sprite: white, color: [0, 0, 1, 0.5]}}
)");
  EXPECT_EQ(seen_at(0, 0), kRed);
  // Blended, half blue over green gives (0, 128, 128); added, it leaves the green whole and gives
  // (0, 255, 128). A negative alpha counts as 0 and takes nothing away.
  EXPECT_THAT(seen_at(15, 0), IsAbout(Rgb(0, 128, 128)));
  at<SpriteRenderer>("/second").is_additive = true;
  EXPECT_THAT(seen_at(15, 0), IsAbout(Rgb(0, 255, 128)));
  at<SpriteRenderer>("/second").color.a = -0.4F;
  EXPECT_EQ(seen_at(15, 0), kGreen);
}

TEST_F(PaintingTest, TheEdgeOfACutOutPictureHasNoDarkFringe) {
  // Opaque white on the left, transparent black on the right. Enlarged twentyfold, the seam at the
  // middle of the screen mixes both. Blending the colour apart from its alpha would give 0.5 * 0.5
  // + 0.5 there, a grey of 191 on the white wall.
  paint("half", [](int x, int) { return glm::ivec4(x < 50 ? 255 : 0); });
  load(kCamera + R"(
- {name: wall, scale: 300, SpriteRenderer: {sprite: white}}
- {name: it, scale: 2000, SpriteRenderer: {sprite: half}}
)");
  EXPECT_THAT(seen_at(0, 0), IsAbout(kBright));
}

TEST_F(PaintingTest, WhatIsCoveredIsSkippedButNothingThatShows) {
  load(kCamera + R"(
- {name: room, scale: [200, 100], SpriteRenderer: {sprite: white, color: "#ff0000"}}
- {name: far_away, position: [500, 0], scale: 100, SpriteRenderer: {sprite: white}}
- {name: cover, scale: [200, 100], SpriteRenderer: {sprite: white, color: "#0000ff"}}
)");
  EXPECT_EQ(seen_at(0, 0), kBlue);
  EXPECT_EQ(renderer().statistics().draw_calls, 1);

  at("/cover").position.x = 50;
  EXPECT_EQ(seen_at(-51, 0), kRed);
  EXPECT_EQ(seen_at(-50, 0), kBlue);
  // The cover now spans -50 to 150 and fills three quarters of the screen. With the whole room
  // drawn beneath it the sum would be 1.75, so the room's hidden part has to be left out.
  EXPECT_FLOAT_EQ(renderer().statistics().screens_filled, 1);

  at("/cover").position.x = 0;
  at("/cover").set_euler({0, 0, 20});
  // A turned cover bares the corners, so it may not be taken for the upright box around it.
  EXPECT_EQ(seen_at(-99, 49), kRed);

  at("/cover").set_euler({0, 0, 0});
  at<SpriteRenderer>("/cover").color.a = 0.5F;
  EXPECT_THAT(seen_at(0, 0), IsAbout(Rgb(128, 0, 128)));
}

TEST_F(PaintingTest, LikeQuadsShareACallUnlessTheirClipsDiffer) {
  sketch([](Painter& painter) {
    for (float x = -100; x < 0; x += 10) painter.draw({}, Quad{.rect = {{x, 0}, {x + 5, 5}}});
    painter.set_clip(Rect{{20, 10}, {40, 30}});
    painter.draw({}, kWholeScreen);
  });
  EXPECT_EQ(seen_at(-8, 2), kBright);
  // A clip includes its lower left edge and excludes its upper right one: 20 to 39 across, 10 to
  // 29 upwards.
  EXPECT_EQ(seen_at(20, 29), kBright);
  EXPECT_EQ(seen_at(19, 29), kDark);
  EXPECT_EQ(seen_at(20, 30), kDark);
  EXPECT_EQ(renderer().statistics().draw_calls, 2);
}

TEST_F(PaintingTest, GlyphsWrittenAfterTheFirstDrawShowToo) {
  const auto sheet = std::make_shared<GlyphSheet>(glm::ivec2(10, 10));
  const std::vector<std::uint8_t> ink(9, 255);
  sketch([=](Painter& painter) { painter.draw({.glyphs = sheet}, kWholeScreen); });
  // The sheet's 10 by 10 cells are stretched to 20 by 10 pixels each. Ink in the first three rows
  // and columns thus covers -100 to -40 across and 20 to 50 upwards.
  sheet->write({0, 0}, {3, 3}, ink.data(), 3);
  EXPECT_EQ(seen_at(-80, 40), kBright);
  EXPECT_EQ(seen_at(80, -40), kDark);
  sheet->write({7, 7}, {3, 3}, ink.data(), 3);
  EXPECT_EQ(seen_at(80, -40), kBright);
}

// The frames follow one another as each seen_at() draws one.
TEST_F(PaintingTest, WhatStaysTheSameIsKeptAndOnlyWhatLiesOverAChangeIsDrawnAgain) {
  const auto sheet = std::make_shared<GlyphSheet>(glm::ivec2(10, 10));
  const std::vector<std::uint8_t> ink(9, 255);
  sketch([=](Painter& painter) { painter.draw({.glyphs = sheet}, kWholeScreen); }, R"(
- {name: room, scale: [200, 100], SpriteRenderer: {sprite: white, color: "#ff0000"}}
- {name: haze, scale: [200, 100], SpriteRenderer: {sprite: white, color: [0, 0, 1, 0.5]}}
- {name: hand, position: [-60, 0], scale: 10,
   SpriteRenderer: {sprite: white, color: "#00ff00", order: 1}}
)");
  const Rgb hazy(128, 0, 128);
  EXPECT_THAT(seen_at(0, 0), IsAbout(hazy));
  EXPECT_EQ(seen_at(-60, 0), kGreen);
  EXPECT_EQ(seen_at(-60, 0), kGreen);
  EXPECT_EQ(renderer().statistics().draw_calls, 1);

  at("/hand").position.x = 60;
  EXPECT_EQ(seen_at(60, 0), kGreen);
  EXPECT_THAT(seen_at(-60, 0), IsAbout(hazy));
  // One call is for what is kept from beneath the hand and one for the hand itself.
  EXPECT_EQ(renderer().statistics().draw_calls, 2);

  // No field of the scene changes here, yet new ink in the sheet has to count as a change.
  sheet->write({0, 0}, {3, 3}, ink.data(), 3);
  EXPECT_EQ(seen_at(-80, 40), kBright);
  at<SpriteRenderer>("/haze").color = Color(0, 0, 1, 1);
  EXPECT_EQ(seen_at(0, 0), kBlue);
  EXPECT_EQ(seen_at(60, 0), kGreen);
}

TEST_F(PaintingTest, TheBlurSoftensWhatIsBehindItAndFollowsItsChanges) {
  paint_quarters();
  sketch(
      [](Painter& painter) {
        painter.draw({.effect = Paint::Effect::blur}, kWholeScreen);
        painter.draw({}, Quad{.rect = {{60, 20}, {70, 30}}});
      },
      "- {name: room, scale: 200, SpriteRenderer: {sprite: quarters}}\n");
  EXPECT_THAT(seen_at(-50, 30), IsAbout(kRed));
  EXPECT_EQ(seen_at(60, 20), kBright);
  EXPECT_THAT(seen_at(59, 20), IsAbout(kGreen));

  at<SpriteRenderer>("/room").sprite = Sprite::load("white");
  EXPECT_THAT(seen_at(-50, 30), IsAbout(kBright));
  // The room now begins at x = 0. The blur carries some of its white across that edge and dims the
  // near side.
  at("/room").position.x = 100;
  EXPECT_GT(seen_at(-1, 0).r, 40);
  EXPECT_LT(seen_at(0, 0).r, 215);
}

// Without a graphics card, a window's frame shows it at a quarter of the frames; a capture is
// exact.
TEST_F(PaintingTest, WhatKeepsMovingBehindABlurIsShownEveryFewFramesAndCaughtUpWith) {
  paint_quarters();
  sketch([](Painter& painter) { painter.draw({.effect = Paint::Effect::blur}, kWholeScreen); },
         "- {name: room, scale: 200, SpriteRenderer: {sprite: quarters}}\n");
  const auto row_in_window = [] {
    std::vector<std::uint8_t> row(4 * kSize.x);
    renderer().draw();
    // Row 50 from the bottom is row 49 from the top, hence the - 1 where the capture is read.
    glReadPixels(0, kSize.y / 2, kSize.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    return row;
  };
  for (int frame = 0; frame < 8; ++frame) renderer().draw();
  const std::vector<std::uint8_t> at_rest = row_in_window();
  at("/room").position.x = 2;
  std::vector<std::uint8_t> shown = row_in_window();
  EXPECT_NE(shown, at_rest) << "a change after a rest, at once";

  int changes = 0;
  for (int frame = 1; frame <= 9; ++frame) {
    at("/room").position.x = 2.0F + 2.0F * frame;
    // exchange() returns the old row and stores the new one in shown before the two are compared,
    // so old meets new.
    changes += std::exchange(shown, row_in_window()) != shown ? 1 : 0;
  }
  EXPECT_EQ(changes, 2);
  for (int frame = 0; frame < 3; ++frame) renderer().draw();
  EXPECT_NE(row_in_window(), shown) << "caught up with once it rests";
  const Bitmap exact = renderer().capture();
  EXPECT_THAT(row_in_window(),
              testing::ElementsAreArray(
                  std::span(exact.bytes).subspan(4 * kSize.x * (kSize.y / 2 - 1), 4 * kSize.x)));
}

// Nor what shows nowhere, as a button that its clip hides.
TEST_F(PaintingTest, ABlurLaysATintOnAsItIsDrawnAndDoesNotFollowSpecks) {
  paint_quarters();
  auto speck = std::make_shared<float>(-90.0F);
  sketch(
      [=](Painter& painter) {
        painter.draw({.is_speck = true}, Quad{.rect = {{*speck, -40}, {*speck + 2, -38}}});
        // This clip is the lowest left corner, while the quad lies at heights of 0 to 10, so
        // nothing of it shows. The clip is lifted before the blur, which would otherwise be cut to
        // that corner.
        painter.set_clip(Rect{{-100, -50}, {-95, -45}});
        painter.draw({}, Quad{.rect = {{*speck, 0}, {*speck + 10, 10}}});
        painter.set_clip(std::nullopt);
        painter.draw({.effect = Paint::Effect::blur}, kWholeScreen);
        painter.draw({}, Quad{.rect = kWholeScreen.rect, .color = {0, 0, 1, 0.5}});
        painter.draw({}, Quad{.rect = {{60, 20}, {70, 30}}});
      },
      "- {name: room, scale: 200, SpriteRenderer: {sprite: quarters}}\n");
  EXPECT_THAT(seen_at(-50, 30), IsAbout(Rgb(128, 0, 128)));
  // Drawn into the still and copied from it: without the tint laid on, three screens.
  EXPECT_THAT(seen_at(-50, 30), IsAbout(Rgb(128, 0, 128)));
  EXPECT_LT(renderer().statistics().screens_filled, 2.5F);

  // The comma draws a frame first and then reads the count of that very frame.
  const int calls_at_rest = (seen_at(0, 0), renderer().statistics().draw_calls);
  *speck = 80;
  EXPECT_EQ((seen_at(0, 0), renderer().statistics().draw_calls), calls_at_rest);
  at("/room").position.x = 10;
  EXPECT_GT((seen_at(0, 0), renderer().statistics().draw_calls), calls_at_rest);
}

TEST_F(PaintingTest, AShapeCutsAHoleThatMovesWithIt) {
  load(kCamera + R"(
- {name: dark, scale: 300, SpriteRenderer: {sprite: white, mask: outside}}
- {name: hole, position: [40, 20], scale: 20, SpriteRenderer: {sprite: white, mask: shape}}
)");
  // The shape is not painted itself: it keeps the white sprite out of 30 to 50 across and 10 to 30
  // upwards.
  EXPECT_EQ(seen_at(40, 20), kDark);
  EXPECT_EQ(seen_at(40, -20), kBright);
  at("/hole").position.y = -20;
  EXPECT_EQ(seen_at(40, -20), kDark);

  at<SpriteRenderer>("/dark").mask = Paint::Mask::inside;
  EXPECT_EQ(seen_at(40, -20), kBright);
  at("/hole").hide();
  EXPECT_EQ(seen_at(40, -20), kDark);
}

TEST_F(PaintingTest, SmokeAndDissolveGoFromWholeToGone) {
  for (const Paint::Effect effect : {Paint::Effect::smoke, Paint::Effect::dissolve}) {
    SCOPED_TRACE(enum_name(effect));
    Paint paint{.sprite = Sprite::load("white"), .effect = effect};
    // Captured by reference, so a new amount reaches the next frame without a new scene. The
    // sketch may not be drawn after paint is gone; the next round loads another before it draws.
    sketch([&](Painter& painter) { painter.draw(paint, kWholeScreen); });
    for (const auto& [amount, left, leeway] :
         {std::tuple(0.01F, 1.0F, 0.02F), {0.5F, 0.5F, 0.25F}, {0.99F, 0.0F, 0.02F}}) {
      paint.amount = amount;
      EXPECT_NEAR(mean_brightness(), left, leeway) << amount;
    }
  }
}

}  // namespace
}  // namespace engine
