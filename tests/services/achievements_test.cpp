/*
 * Raises achievements by number, claims their rewards through the menu and compares the energy,
 * the badge and the saved JSON. The record lives in one file in the player's data folder, and the
 * tests relaunch the game to see that it is read back. They also put prepared files in its place,
 * to check what is kept and what is set aside.
 */
#include "services/achievements.h"

#include "engine/animation/clip_player.h"
#include "engine/storage/json.h"
#include "frontend/notices.h"
#include "services/services_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kFile[] = "PlaySave_Achivenment.json";

class AchievementsTest : public ServicesTest {
 protected:
  static void raise(int id) { game::AchivementCtrl::instance->Check_Achivement(id); }
  std::string saved() { return parse_json(data.read(kFile)).dump(); }
  static bool is_announcing() { return game::NoticeCtrl::instance->isPlay; }
  // Rolls the list 40 notches one way, then back notch by notch until the button can be touched,
  // since the row may start out of view.
  void claim(int id) {
    const std::string button = fmt::format("achievement_rows/{}/claim", id);
    move(point_on("achievement_list"));
    wheel(40);
    play(fmt::format("until {}:touchable true wheel -1 \n tap {}", button, button));
  }
};

TEST_F(AchievementsTest, IsRaisedOnceClaimedOnceAndSurvivesARelaunch) {
  open_menu("achievements");
  EXPECT_FALSE(can_tap("achievement_rows/2/claim"));
  // The repeated number and the unknown 999 must not queue further notices, so nothing is being
  // announced some three seconds later.
  raise(2);
  raise(2);
  raise(999);
  wait(0.5);
  EXPECT_THAT(play("texts"), HasSubstr(R"(toast/summary","text":"Full Pockets")"));
  wait(3);
  EXPECT_FALSE(is_announcing());

  // Taken before the first tap, because the button is gone after the claim. The second tap lands
  // on the same spot and must not pay again: 50 + 20 = 70.
  const vec2 button = point_on("achievement_rows/2/claim");
  tap(button);
  tap(button);
  EXPECT_EQ(energy(), 70);
  // Signing in has raised number 10 before it.
  const std::string both = R"({"10":{"id":10,"isReceive":false},"2":{"id":2,"isReceive":true}})";
  EXPECT_EQ(saved(), both);
  EXPECT_TRUE(is_shown("achievements_badge"));

  kill();
  wait(1);
  raise(2);
  EXPECT_FALSE(is_announcing());
  open_menu("achievements");
  EXPECT_EQ(saved(), both);
  EXPECT_TRUE(is_shown("achievement_rows/2/trophy"));
  EXPECT_FALSE(is_shown("achievement_rows/2/claim"));
  // Number 10 is raised but unclaimed, so its button is animated; 9 has not been raised.
  EXPECT_TRUE(at<ClipPlayer>("achievement_rows/10/claim").is_playing());
  EXPECT_FALSE(at<ClipPlayer>("achievement_rows/9/claim").is_playing());

  claim(10);
  EXPECT_EQ(energy(), 80);
  EXPECT_FALSE(is_shown("achievements_badge"));
}

TEST_F(AchievementsTest, AnEntryWithoutARowKeepsItsPlaceInTheFile) {
  // 77 stays in front of the later 10, so the file keeps its entries in the order they came, not
  // sorted.
  data.write(kFile, R"({"77": {"id": 77, "isReceive": true}})");
  launch();
  wait(1);
  EXPECT_EQ(saved(), R"({"77":{"id":77,"isReceive":true},"10":{"id":10,"isReceive":false}})");
}

TEST_F(AchievementsTest, SetsADamagedFileAsideAndTakesNothingFromIt) {
  // Text that breaks off, entries without the expected members or with a key that is no number,
  // and a list in place of an object.
  for (const std::string damaged : {R"({"1": {"id": 1, "isRec)", R"({"1": {}, "2nd": {}})", "[]"}) {
    data.write(kFile, damaged);
    launch();
    wait(1);
    EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr(kFile))) << damaged;
    EXPECT_EQ(saved(), R"({"10":{"id":10,"isReceive":false}})");
    EXPECT_EQ(data.read(std::string(kFile) + ".damaged"), damaged);
    // Removed so that the next round has to make its own copy.
    std::filesystem::remove(data.path() + "/" + kFile + ".damaged");
  }
}

}  // namespace
