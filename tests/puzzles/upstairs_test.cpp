// The scripted objects of the bedroom, the cellar and the library, in those rooms.
#include "puzzles/episode_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UpstairsTest : public EpisodeTest {
 protected:
  static constexpr int kPhone = 32, kMagnetLine = 63, kBucket = 64, kRope = 62, kBoilerKey = 60;
  static constexpr int kWheel = 65, kPipe = 66, kCoin = 35, kMiddleTile = 48, kPendant = 76;

  using EpisodeTest::touch;
  // Hides the inherited touch() that it calls, unless the using-declaration above stays.
  void touch(std::string_view path, int times) {
    for (int time = 0; time < times; ++time) touch(path);
  }

  void expect_sign(const std::string& sign) {
    play("expect zoom_boiler/sign:SpriteRenderer.sprite Image/Rooms/cellar/sign_" + sign);
  }
};

// Ten touches without the lamp bring nothing. With it, nine touches in each of two visits make
// eighteen, yet no coin, because the count starts again with each visit.
TEST_F(UpstairsTest, ThePlateNeedsTheLampAndTenTouchesInOneVisit) {
  begin_in("Bedroom");
  touch("obj_nightstand");
  touch("obj_plate", 10);
  touch("button_zoom_close");
  touch("bed/obj_lamp");
  touch("obj_nightstand");
  touch("obj_plate", 9);
  touch("button_zoom_close");
  touch("obj_nightstand");
  touch("obj_plate", 9);
  EXPECT_FALSE(holds(kCoin));

  // Stepping back while it unlocks must not cut the unlocking short.
  const engine::vec2 close = point_on("button_zoom_close");
  // The tenth touch is a plain tap, so that the close button can be hit 0.3 seconds into the
  // unlocking. Both finds must then be in the save.
  tap("obj_plate");
  wait(0.3);
  tap(close);
  talk();
  die_and_continue();
  EXPECT_TRUE(holds(kCoin) && holds(kMiddleTile));
  EXPECT_TRUE(is_shown("obj_nightstand/open"));
}

TEST_F(UpstairsTest, TheSafeTakesOnlyPaidTilesAndEachIsSaved) {
  begin_in("Bedroom", {45, 46, 47, 48, 49, 50, kCoin});
  touch("obj_tile_safe");
  const int before = energy();
  // The coin is no tile and costs nothing, so the single point spent below is the price of tile_8.
  use("coin", "obj_tiles");
  use("tile_8", "obj_tiles");
  EXPECT_EQ(energy(), before - 1);

  die_and_continue();
  touch("obj_tile_safe");
  EXPECT_TRUE(is_shown("obj_place_8/filled"));
  EXPECT_FALSE(is_shown("obj_place_0/filled"));
  EXPECT_FALSE(holds(50));
  EXPECT_TRUE(holds(kCoin));

  // Five of the six tiles are now in and the picture still has gaps; tile_4 is the last. They go
  // in out of order, since their order does not matter.
  for (const char* tile : {"tile_3", "tile_0", "tile_5", "tile_2"}) use(tile, "obj_tiles");
  EXPECT_TRUE(is_shown("obj_tiles/gaps"));
  use("tile_4", "obj_tiles");
  EXPECT_TRUE(is_shown("obj_tiles/whole"));
}

TEST_F(UpstairsTest, ATileThatCannotBePaidForStaysInTheBar) {
  begin_in("Bedroom", {kMiddleTile});
  touch("obj_tile_safe");
  const engine::vec2 tiles = point_on("obj_tiles");
  energy() = 0;
  select("tile_4");
  tap(tiles);
  settle();
  EXPECT_TRUE(holds(kMiddleTile));
  EXPECT_FALSE(is_shown("obj_place_4/filled"));

  // The menu now lies over the safe, and a tap on it is the menu's alone.
  ASSERT_EQ(ctrl().state, STATE::State_Pause);
  // The tile is still selected and there is energy again, so a tap that got through the menu would
  // place it and be noticed.
  ASSERT_EQ(inventory().selectItemId, kMiddleTile);
  energy() = 5;
  tap(tiles);
  settle();
  EXPECT_TRUE(holds(kMiddleTile));
  EXPECT_EQ(energy(), 5);
}

TEST_F(UpstairsTest, TheComputerPagesRoundButNeverThroughTheInterface) {
  begin_in("Library", {kCoin});
  touch("obj_desk");
  touch("obj_pc");
  // Left from the first page wraps round to the last. Two taps on the right then lead over the
  // first page to the second.
  touch("Button_Left");
  EXPECT_TRUE(is_shown("screen_scans"));
  touch("Button_Right", 2);
  EXPECT_TRUE(is_shown("screen_tiles"));
  EXPECT_FALSE(is_shown("screen_scans") || is_shown("screen_spines"));

  const engine::vec2 right = point_on("Button_Right");
  select("coin");
  touch("button_inspect");
  tap(right);
  settle();
  EXPECT_TRUE(is_shown("screen_tiles")) << "through the item view";
  touch("button_item_close");

  // Asking for a hint without energy opens the menu, which must keep the tap on the arrow to
  // itself.
  energy() = 0;
  touch("button_zoom_hint");
  ASSERT_EQ(ctrl().state, STATE::State_Pause);
  tap(right);
  settle();
  EXPECT_TRUE(is_shown("screen_tiles")) << "through the menu";
}

TEST_F(UpstairsTest, TheSumpOffersItsRopeAndItsKeyOnce) {
  begin_in("Warehouse", {kPhone, kBucket});
  use("phone", "obj_sump");
  touch("obj_sump");
  touch("obj_rope");
  touch("obj_boiler_key");
  EXPECT_FALSE(holds(kRope) || holds(kBoilerKey));
  use("bucket", "obj_rope");

  die_and_continue();
  touch("obj_sump");
  touch("obj_rope");
  ASSERT_TRUE(holds(kRope));
  // The rope is swapped by hand for the magnet line. With the rope no longer in the bar, the sump
  // has to remember for itself that it was taken and must not offer it again.
  inventory().DeleteItem(kRope);
  inventory().SetLoadItemData({kMagnetLine});
  touch("button_zoom_close");
  touch("obj_sump");
  EXPECT_FALSE(is_shown("obj_rope/afloat"));
  use("magnet_line", "obj_boiler_key");
  EXPECT_FALSE(holds(kMagnetLine));
  touch("button_zoom_close");
  touch("obj_boiler");
  use("boiler_key", "obj_keyhole");

  // By now the boiler key has been used up as well, so neither find can be told from the bar after
  // this reload.
  die_and_continue();
  touch("obj_sump");
  for (const char* look : {"obj_rope/sunk", "obj_rope/afloat", "obj_boiler_key/below"}) {
    EXPECT_FALSE(is_shown(look)) << look;
  }
}

TEST_F(UpstairsTest, TheBoilerWakesWhenItsKeyComesLast) {
  begin_in("Warehouse", {kBoilerKey, kWheel, kPipe});
  use("copper_pipe", "obj_boiler_pipe");
  use("valve_wheel", "obj_boiler_valve");
  touch("obj_boiler");
  expect_sign("no_power");
  // Drops the sounds of the pipe and the valve, so that the one expected below belongs to the key.
  sounds();
  use("boiler_key", "obj_keyhole");
  expect_sign("cold_water");
  EXPECT_THAT(sounds("sfx_device"), ElementsAre("sfx_device_on"));
  EXPECT_TRUE(is_shown("obj_controls/puzzle"));
}

TEST_F(UpstairsTest, TheBoilerWaitsForItsWaterWhenItsKeyComesFirst) {
  begin_in("Warehouse", {kBoilerKey, kWheel, kPipe});
  use("copper_pipe", "obj_boiler_pipe");
  touch("obj_boiler");
  // The pipe is fitted but the valve still lacks its wheel, so the key finds no water: the boiler
  // makes no device sound and its controls refuse.
  use("boiler_key", "obj_keyhole");
  expect_sign("no_water");
  EXPECT_THAT(sounds("sfx_device"), IsEmpty());
  EXPECT_TRUE(is_shown("obj_controls/dont"));

  touch("button_zoom_close");
  use("valve_wheel", "obj_boiler_valve");
  touch("obj_boiler");
  expect_sign("cold_water");
  touch("obj_controls");
  play("tap Boards/boiler/02 \n settle \n tap Boards/boiler/123 \n settle \n tap Boards/boiler/24");
  talk();

  die_and_continue();
  touch("obj_boiler");
  expect_sign("hot_water");
  EXPECT_FALSE(is_shown("obj_controls/puzzle"));
}

TEST_F(UpstairsTest, TheShelfIsWholeWithItsSecondBookAndSaysSoOnce) {
  begin_in("Library", {52, 57});
  touch("obj_shelf");
  use("book_7", "obj_gap_7");
  EXPECT_TRUE(is_shown("obj_spines/gaps"));
  use("book_2", "obj_gap_2");
  EXPECT_TRUE(is_shown("obj_spines/whole"));
  // Asked once for both books, so a single entry also means that the first book was silent.
  EXPECT_THAT(sounds("sfx_reveal"), ElementsAre("sfx_reveal"));

  die_and_continue();
  touch("obj_shelf");
  EXPECT_TRUE(is_shown("obj_spines/whole"));
  EXPECT_THAT(sounds("sfx_reveal"), IsEmpty());
}

TEST_F(UpstairsTest, TheEmblemSafeStillOpensIfTheGameDiesAfterTheLastEmblem) {
  begin_in("Library", {70, 71, 72});
  touch("obj_emblem_safe");
  use("nest_emblem", "obj_hollow_nest");
  use("sun_emblem", "obj_hollow_sun");
  EXPECT_FALSE(holds(kPendant));
  // A tap without talk() lets the game die as soon as the close-up has gone, before the contents
  // are handed over. The next tap on the safe must then give the pendant and both tiles.
  select("ivy_emblem");
  tap("obj_hollow_ivy");
  wait_until([] { return !is_shown("zoom_emblem_safe"); }, "the safe to open");

  die_and_continue();
  ASSERT_FALSE(holds(kPendant));
  touch("obj_emblem_safe");
  EXPECT_TRUE(holds(kPendant) && holds(49) && holds(50));
  EXPECT_TRUE(is_shown("obj_emblem_safe/open"));
}

}  // namespace
