#include <thread>

#include "engine/graphics/foresight.h"
#include "engine/graphics/sprite_renderer.h"
#include "graphics/drawing_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::size_t kPictureBytes = 100 * 100 * 4 * 4 / 3;  // With its smaller copies.

class PicturesTest : public DrawingTest {
 protected:
  /// Four rooms with a picture each; the first is shown, and has a drawer to open.
  void load_rooms() {
    for (int i = 0; i < 5; ++i) {
      paint("p" + std::to_string(i), [=](int, int) { return glm::ivec4(50 * i, 9, 9, 255); });
    }
    load(kCamera + R"(
- name: room$n
  each: [{n: 1}, {n: 2}, {n: 3}]
  active: false
  scale: 100
  SpriteRenderer: {sprite: p$n, order: 1}
- name: room0
  scale: 100
  SpriteRenderer: {sprite: p0}
  children: [{name: drawer, active: false, SpriteRenderer: {sprite: p4}}]
)");
  }

  /// The decoding is on other threads, and so takes no fixed number of frames.
  static void draw_until_held(std::size_t pictures) {
    for (int i = 0; i < 100'000 && renderer().statistics().texture_bytes < pictures * kPictureBytes;
         ++i) {
      renderer().draw();
      std::this_thread::yield();
    }
  }

  int awaited_on_showing(std::string_view path) {
    at(path).show();
    renderer().capture();
    at(path).hide();
    return renderer().statistics().pictures_awaited;
  }
};

TEST_F(PicturesTest, AFaultyOneIsReportedOnceByName) {
  files.write("junk.webp", "no picture at all");
  paint("cut", [](int x, int y) { return glm::ivec4(x * y % 251, x, y, 255); });
  files.write("cut.webp", resources.read("cut.webp")->substr(0, 90));

  load(kCamera + "- {name: a, SpriteRenderer: {sprite: junk}}\n- {SpriteRenderer: {sprite: gone}}");
  EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr("Test.yaml:2: junk.webp"),
                                                HasSubstr("Test.yaml:3: there is no gone")));
  EXPECT_FALSE(Sprite::load("gone"));

  at<SpriteRenderer>("/a").sprite = Sprite::load("cut");
  at("/a").scale = vec3(100);
  EXPECT_EQ(seen_at(0, 0), kDark);
  EXPECT_EQ(seen_at(0, 0), kDark);
  EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr("cut.webp")));
}

TEST_F(PicturesTest, TheBudgetHoldsAndWhatWasDroppedComesBack) {
  stage.services().emplace<Renderer>(2 * kPictureBytes);
  load_rooms();
  at("/room0").hide();
  for (const int room : {1, 2, 3, 1}) {
    Object& shown = at("/room" + std::to_string(room));
    shown.show();
    EXPECT_EQ(seen_at(0, 0), Rgb(50 * room, 9, 9));
    EXPECT_LE(renderer().statistics().texture_bytes, 2 * kPictureBytes);
    shown.hide();
  }
}

// A picture that is being decoded holds as much memory as its texture will: room is made for it
// at once, from the pictures that are no longer wished for.
TEST_F(PicturesTest, WhatIsDecodedAheadCountsAgainstTheBudget) {
  stage.services().emplace<Renderer>(2 * kPictureBytes);
  load_rooms();
  draw_until_held(2);
  renderer().foresee(at("/room3"));
  renderer().draw();
  EXPECT_EQ(renderer().statistics().texture_bytes, kPictureBytes);
  draw_until_held(2);
  EXPECT_EQ(awaited_on_showing("/room3"), 0);
  EXPECT_EQ(awaited_on_showing("/room0/drawer"), 1);
  // The drawer's picture was let go of while the room's was decoded, which took over its storage.
  at("/room3").show();
  EXPECT_EQ(seen_at(0, 0), Rgb(150, 9, 9));
}

TEST_F(PicturesTest, TheNearestAndTheForeseenAreReadyAheadOfNeed) {
  stage.services().emplace<Renderer>(3 * kPictureBytes);
  load_rooms();
  renderer().foresee(at("/room3"));
  draw_until_held(3);
  EXPECT_EQ(awaited_on_showing("/room0/drawer"), 0);
  EXPECT_EQ(awaited_on_showing("/room3"), 0);
  EXPECT_EQ(awaited_on_showing("/room1"), 1);
}

TEST_F(PicturesTest, TheNewestHintComesFirst) {
  stage.services().emplace<Renderer>(2 * kPictureBytes);
  load_rooms();
  renderer().foresee(at("/room1"));
  renderer().foresee(at("/room3"));
  draw_until_held(2);
  EXPECT_EQ(awaited_on_showing("/room3"), 0);
  EXPECT_EQ(awaited_on_showing("/room1"), 1);
}

// The view that the player is leaving may be the likeliest to come back to, as one left by going
// back is, though it is still shown when the hint comes.
TEST_F(PicturesTest, AHintForWhatIsBeingLeftOutlastsTheLeaving) {
  load_rooms();
  Foresight foresight;
  foresight.expect(at("/room0"));
  foresight.guess();
  at("/room0").hide();
  at("/room3").show();
  const std::vector<Sprite> guessed = foresight.guess();
  EXPECT_EQ(foresight.hinted(), 2U) << "the room and its drawer";
  ASSERT_FALSE(guessed.empty());
  EXPECT_EQ(guessed.front(), Sprite::load("p0"));
  at("/room0").show();
  foresight.guess();
  EXPECT_EQ(foresight.hinted(), 0U) << "spent once it is shown again";
}

// A room entered again comes before a part of it that was foreseen on the last visit.
TEST_F(PicturesTest, TheNewestHintAboveAPictureCounts) {
  load_rooms();
  at("/room0").hide();
  Foresight foresight;
  for (const char* hint : {"/room0/drawer", "/room2", "/room0"}) foresight.expect(at(hint));
  const std::vector<Sprite> guessed = foresight.guess();
  const auto place = [&](const char* name) {
    return std::ranges::find(guessed, Sprite::load(name)) - guessed.begin();
  };
  EXPECT_LT(place("p4"), place("p2")) << "the drawer, under the newest hint";
  EXPECT_LT(place("p0"), place("p4")) << "behind one switch fewer";
}

// Nothing holds a picture that a renderer has given up, so no guess brings it back; for a few
// seconds it stays anyway.
TEST_F(PicturesTest, WhatWasShownAMomentAgoOutlastsTheGuesses) {
  stage.services().emplace<Renderer>(3 * kPictureBytes);
  load_rooms();
  SpriteRenderer& room = at<SpriteRenderer>("/room0");
  const Sprite first = room.sprite;
  for (const int seconds : {1, 4}) {
    room.sprite = first;
    draw_until_settled();
    room.sprite = Sprite::load("p2");
    renderer().draw();
    for (int step = 0; step < seconds * 60; ++step) stage.step();
    renderer().foresee(at("/room1"));
    draw_until_settled();
    room.sprite = first;
    renderer().capture();
    EXPECT_EQ(renderer().statistics().pictures_awaited, seconds == 1 ? 0 : 1) << seconds;
  }
}

}  // namespace
}  // namespace engine
