/*
 * Checks the energy count from the first start to its numeric limits, together with the preference
 * entries that store it. A change is stored as it is made, so kill() right after it loses nothing.
 * A checked entry keeps an index and a hash beside the value, and a set that does not agree reads
 * as zero.
 */
#include <limits>

#include "engine/storage/md5.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "engine/ui/text.h"
#include "foundation/checked_prefs.h"
#include "foundation/game_state.h"
#include "frontend/localisation/localisation.h"
#include "frontend/menus/energy_page.h"
#include "frontend/menus/main_menu.h"
#include "support/core_test.h"

namespace game {
namespace {

class WalletTest : public CoreTest {
 protected:
  static Manager_Game& wallet() { return *Manager_Game::instance; }
  static Preferences& preferences() { return service<Preferences>(); }
};

TEST_F(WalletTest, AFirstStartGetsFiftyAndEveryChangeSurvivesACrash) {
  load_core();
  EXPECT_EQ(wallet().playerEnergy, 50);
  EXPECT_TRUE(wallet().isNewInstall);

  // A refused payment must take nothing, or the 50 that follows could not be paid.
  EXPECT_FALSE(wallet().try_to_pay(AnalysticsCustomEventParam::use_hint_text, 51));
  EXPECT_TRUE(wallet().try_to_pay(AnalysticsCustomEventParam::use_hint_text, 50));
  kill();
  // Zero and not a new 50: the starting grant comes once.
  EXPECT_EQ(wallet().playerEnergy, 0);
  EXPECT_FALSE(wallet().isNewInstall);

  wallet().AddEnergy(7);
  kill();
  EXPECT_EQ(wallet().playerEnergy, 7);
}

TEST_F(WalletTest, AShortfallLeadsToTheEnergyPageAndEveryChangeShowsThere) {
  launch("House");
  settle();
  // More than a question: on a shortfall it also pauses play and opens the energy page.
  EXPECT_FALSE(wallet().IsPossibleUseEnergy(51));
  play("expect PlayCtrl.state State_Pause");
  wait(0.15);
  const Menu_Energy& page = *MainMenu_Manager::instance->menuEnergy;
  EXPECT_TRUE(page.object().is_shown());
  EXPECT_EQ(page.text_message->text, ui_text("energy_doCharge"));
  EXPECT_EQ(page.text_energy->text, "50");

  wallet().UseEnergy(AnalysticsCustomEventParam::use_hint_search, 43);
  EXPECT_EQ(page.text_energy->text, "7");
  EXPECT_THAT(services.read("analytics.jsonl"),
              testing::ContainsRegex("energy_use.*use_hint_search.*43"));
  wallet().AddEnergy(12);
  EXPECT_EQ(page.text_energy->text, "19");
  wait_until([&] { return play("texts").find(R"("text":"12")") != std::string::npos; }, "a notice");
}

TEST_F(WalletTest, TheCountSaturates) {
  constexpr int kMost = std::numeric_limits<int>::max();
  load_core();
  wallet().AddEnergy(kMost);
  EXPECT_EQ(wallet().playerEnergy, kMost);
  // UseEnergy does not ask whether the count covers the cost. It goes to 0, then to -kMost, and
  // the third step stops at the minimum, -kMost - 1, instead of wrapping.
  for (int i = 0; i < 3; ++i) wallet().UseEnergy(AnalysticsCustomEventParam::unlock_ep2, kMost);
  EXPECT_EQ(wallet().playerEnergy, std::numeric_limits<int>::min());
}

TEST_F(WalletTest, ACheckedEntryHasTheFormThatStoredDataReliesOn) {
  load_core();
  const auto& settings = service<Settings>();
  std::set<int> indices;
  for (int value = -20; value < 20; ++value) {
    CheckedPrefs::set_int("k", value);
    const int index = preferences().get_int("k_used_key", -1);
    // A write uses one of five strings in its hash and stores the index of it, without which the
    // hash could not be computed again.
    indices.insert(index);
    EXPECT_EQ(preferences().get_int("k"), value);
    EXPECT_EQ(preferences().get_string("k_encryption_check"),
              md5_hex("int_" + settings.text("preferences_private_string") + "_" +
                      settings.list("preferences_integrity_strings").at(index) + "_" +
                      std::to_string(value)));
    EXPECT_EQ(CheckedPrefs::get_int("k"), value);
  }
  EXPECT_THAT(indices, testing::ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(WalletTest, AnEditedCountReadsAsZeroAndEarnsNoNewStart) {
  load_core();
  // The edits are a larger count, an index just past either end of 0 to 4, and a hash replaced by
  // a number.
  for (const auto& [key, value] :
       {std::pair("energy", 999), std::pair("energy_used_key", 5), std::pair("energy_used_key", -1),
        std::pair("energy_encryption_check", 0)}) {
    // Stores a matching set again, so that the edit of this round is the only fault.
    wallet().AddEnergy(10);
    preferences().set_int(key, value);
    relaunch();
    EXPECT_EQ(wallet().playerEnergy, 0) << key;
    EXPECT_FALSE(wallet().isNewInstall);
  }
}

TEST_F(WalletTest, TheCopyThatALaterSceneBringsGoes) {
  load_core();
  const Ref<Manager_Game> first = Manager_Game::instance;
  first->playerEnergy = 3;
  stage().load_scene("Test");
  step(2);
  EXPECT_EQ(Manager_Game::instance, first);
  EXPECT_EQ(wallet().playerEnergy, 3);
  // One root more would mean that the second copy had stayed.
  EXPECT_EQ(stage().roots().size(), 3);
}

}  // namespace
}  // namespace game
