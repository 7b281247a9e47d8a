// What the story tells the outside world: analytics, the profile's achievements, a review.
#include <sstream>

#include "device/services/local/analytics.h"
#include "engine/storage/json.h"
#include "engine/ui/text.h"
#include "play/events/play_ctrl.h"
#include "services/analytics.h"
#include "services/services_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Reads the analytics file back from the services' folder, so the tests judge what was written and
// not what was called.
class ReportsTest : public ServicesTest {
 protected:
  /// A room whose one thing, obj_bell, plays these events.
  void load_room(const std::string& events) {
    // The events are pasted into the YAML as they stand, so they have to be a list in brackets.
    // Tapping the bell plays them.
    enter_room(
        "- {name: obj_bell, prefab: Play/pieces#fixture, with: {picture: plain/thing, tap: " +
        events + "}}");
  }
  void ring() { play("tap obj_bell \n settle"); }

  /// Each as its name and its parameters.
  std::vector<std::string> events() {
    // The file holds one JSON object per line. Reading does not empty it, so a later expectation
    // repeats the earlier entries.
    std::vector<std::string> found;
    std::istringstream lines(services.read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const Json event = parse_json(line);
      found.push_back(event["event"].get<std::string>() + event["parameters"].dump());
    }
    return found;
  }
};

TEST_F(ReportsTest, TheAnalyticsFileHoldsProgressAndTheFlowOfEnergy) {
  open_menu("energy");
  charge_and_collect();
  play("tap tab_episodes \n settle \n tap episode_1/~new_game");
  // The charge collected before the new game leaves no entry; the energy_get lines further down
  // come from the tutorial and the claimed achievement.
  EXPECT_THAT(events(), ElementsAre(R"(ep1_progress{"ep1_start":"done"})"));

  load_room("[Analytics: ep1_3_kichen_open]");
  ring();
  play("tap button_sweep \n settle \n wait 5");
  game::PlayCtrl::instance->Tutorial_Done();
  play("settle \n tap button_pause \n settle \n tap tab_achievements \n settle");
  tap("achievement_rows/1/claim");
  EXPECT_THAT(events(), ElementsAre(R"(ep1_progress{"ep1_start":"done"})",
                                    R"(ep1_progress{"ep1_3_kichen_open":"done"})",
                                    R"(energy_use{"use_hint_search":2})",
                                    R"(ep1_progress{"ep1_0_tutorial_done":"done"})",
                                    R"(energy_get{"get_tutorial":50})",
                                    R"(energy_get{"get_achivement":10})"));
}

TEST_F(ReportsTest, TheAnalyticsFileDropsItsOldestLinesToStayBounded) {
  launch();
  // Long names make 600 events come to more than 600,000 bytes, enough to pass the limit quickly.
  const std::string padding(1000, 'x');
  constexpr int kEvents = 600;
  for (int i = 0; i < kEvents; ++i) game::AnalyticsManager::instance->LogEvent(padding, "n", i);

  EXPECT_LE(services.read("analytics.jsonl").size(), device::LocalAnalytics::kMostBytes);
  // Parsing would fail on half a line, so the file must have been cut between lines.
  const std::vector<std::string> kept = events();
  ASSERT_GT(kept.size(), 100);
  // The numbers must run on to the end without the oldest: if 250 lines are left, the first is
  // number 600 - 250 = 350.
  EXPECT_EQ(kept.front(), fmt::format(R"({}{{"n":{}}})", padding, kEvents - kept.size()));
  EXPECT_EQ(kept.back(), padding + R"({"n":599})");
}

TEST_F(ReportsTest, ProgressStaysInTheProfileAndShowsOnItsScreens) {
  load_room("[MYGPGS_Achievement: Ep1Progress_60]");
  ring();
  ring();
  // The reinstalled game has to begin at the title and not in the room, as the profile's screens
  // are opened from the settings there. The achievement is kept in the profile, which the
  // reinstallation leaves alone.
  options.scene = "Title";
  reinstall();
  open_menu("settings");

  tap("milestones");
  EXPECT_TRUE(is_shown("Ep1Progress_60/earned"));
  EXPECT_FALSE(is_shown("Ep1Progress_40/earned"));
  play("settle \n tap service_achievements_close \n tap leaderboard");
  // The score is 1 although the bell rang twice.
  EXPECT_EQ(at<Text>("service_leaderboard/~score").text, "1");
}

TEST_F(ReportsTest, AsksForAReviewUntilTheLinkIsFollowed) {
  load_room("[Review]");
  // Closing the panel and going back both count as not yet, so the next ring asks again. Until
  // then the panel keeps the bell from being tapped.
  for (const std::string decline : {"tap review_close", "back"}) {
    ring();
    EXPECT_FALSE(can_tap("obj_bell"));
    play(decline + "\n settle");
  }
  EXPECT_THAT(device.opened_links, IsEmpty());

  ring();
  tap("review_rate");
  EXPECT_THAT(device.opened_links, ElementsAre("market://details?id=example.latchkey.game"));
  // The kill shows that the followed link is remembered beyond the running game: the last ring
  // brings up no panel.
  play("expect ReviewCtrl.isShow false \n kill \n settle");
  ring();
  EXPECT_FALSE(is_shown("review_panel"));
}

}  // namespace
