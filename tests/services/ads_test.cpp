/*
 * Watches, closes and fails rewarded ads through the energy menu and checks the payment and the
 * popup shown while none is ready. The first two tests use the ads the fixture provides. The last
 * one puts SlowAds in their place, to decide when a load is answered.
 */
#include "device/services/ads.h"

#include "services/rewarded_ads.h"
#include "services/services_test.h"

namespace {

using namespace engine;
using testing::HasSubstr;

/// Answers only when the test does.
struct SlowAds : device::Ads {
  using Loaded = device::Answer<device::Result<std::shared_ptr<device::RewardedAd>>>;

  void initialise() override {}
  void load(const Request&, Loaded answer) override { loads.push_back(answer); }

  // The answers still owed, in the order of the loads; calling one delivers it.
  std::vector<Loaded> loads;
};

class AdsTest : public ServicesTest {
 protected:
  void watch_to_the_end() {
    play("tap watch_button \n until house_ad/panel:shown false \n wait 1");
  }
  void expect_loading_popup(const std::string& words) {
    play("tap watch_button \n settle");
    EXPECT_THAT(play("texts"), HasSubstr(words));
    play("tap popup_ok \n settle");
  }
};

TEST_F(AdsTest, EachWatchedAdPaysTen) {
  open_menu("energy");
  watch_to_the_end();
  EXPECT_EQ(energy(), 60);
  watch_to_the_end();
  EXPECT_EQ(energy(), 70);
}

TEST_F(AdsTest, AClosedAdPaysNothingAndIsNotTheLast) {
  open_menu("energy");
  // Back has to close the ad without also opening the game's own popup. While the ad is up, the
  // tabs below cannot be tapped.
  for (const std::string leave : {"tap ad_close", "back"}) {
    play("tap watch_button \n wait 7.5");
    EXPECT_FALSE(can_tap("tab_episodes"));
    play(leave + "\n wait 10 \n expect PopupWindow.isShow false");
    EXPECT_EQ(energy(), 50);
    // In a raw string \n is a backslash and an n, which is how the printed texts show a line
    // break.
    expect_loading_popup(R"(The advertisement is being loaded.\nPlease try again.)");
  }
  watch_to_the_end();
  EXPECT_EQ(energy(), 60);
}

TEST_F(AdsTest, LoadsAgainAfterAFailureButNotWhileALoadIsUnderWay) {
  SlowAds ads;
  device.locale = device::Locale::named("ko_KR");
  launch();
  stage().services().provide<device::Ads>(ads);
  // Loads the scene again so that it asks SlowAds for its ad.
  stage().load_scene("Title");
  open_menu("energy");

  expect_loading_popup(R"(광고를 불러오고 있습니다.\n다시 시도해 주세요.)");
  // The tap met a load under way and added none; after the failure the next tap starts the second.
  ASSERT_EQ(ads.loads.size(), 1);
  ads.loads[0]({.error = "no fill"});
  expect_loading_popup("광고를");
  ASSERT_EQ(ads.loads.size(), 2);

  // The answer to a scene that has gone is not taken for the next scene's.
  stage().load_scene("Title");
  step();
  // Taking this answer would end the new scene's own load, and is_loading would be false.
  ads.loads[1]({.error = "too late"});
  play("expect MyAdversting.is_loading true");
}

}  // namespace
