// A reward that the disk cannot take is not paid: the player is told, and can have it later.
#include "engine/storage/data_folder.h"
#include "services/achievements.h"
#include "services/services_test.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::Not;

class UnstoredRewardsTest : public ServicesTest {};

TEST_F(UnstoredRewardsTest, AreNotPaidUntilTheyAreStored) {
  struct Reward {
    std::string tab;
    std::function<void()> make_ready;
    std::string button;
    int amount;
  };
  const std::vector<Reward> rewards{
      {"achievements",
       [this] {
         game::AchivementCtrl::instance->Check_Achivement(2);
         wait(4);
       },
       "achievement_rows/2/claim", 20},
      {"energy", [this] { away(600); }, "collect_button", 20},
  };
  // A full disk takes new names, but not their bytes.
  const Disk::Gate full = [](std::string_view call, auto) { return call != "write"; };
  for (const Reward& reward : rewards) {
    SCOPED_TRACE(reward.tab);
    open_menu(reward.tab);
    reward.make_ready();
    const int before = energy();

    service<DataFolder>().set_gate(full);
    tap(reward.button);
    service<DataFolder>().set_gate(nullptr);
    EXPECT_EQ(energy(), before);
    EXPECT_TRUE(popup_says("popup_storeFailed"));
    EXPECT_THAT(play("texts"), Not(HasSubstr(game::ui_text("message_getEnergy"))));
    EXPECT_THAT(take_logged_errors(), testing::SizeIs(1));
    play("tap popup_ok \n settle");

    kill();
    open_menu(reward.tab);
    EXPECT_EQ(energy(), before);
    // A second tap on the same spot pays nothing more.
    const vec2 button = point_on(reward.button);
    tap(button);
    tap(button);
    EXPECT_EQ(energy(), before + reward.amount);
    kill();
    wait(1);
    EXPECT_EQ(energy(), before + reward.amount);
    quit();
    std::filesystem::remove_all(data.path());
    std::filesystem::create_directory(data.path());
  }
}

}  // namespace
