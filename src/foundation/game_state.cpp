/*
 * Keeps the player's energy. Every change goes through store_count(), which writes it to
 * CheckedPrefs and registers an undo with the data folder in case the write is lost. Spending and
 * adding hold back their analytics, notice and publish_count() until the folder has stored the
 * change, so menu and cloud do not show a count that was never kept. on_create() has to install
 * the keys before on_start() loads the count.
 */
#include "foundation/game_state.h"

#include <algorithm>
#include <limits>

#include "device/device.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "foundation/checked_prefs.h"
#include "frontend/localisation/localisation.h"
#include "frontend/menus/energy_page.h"
#include "frontend/menus/main_menu.h"
#include "frontend/notices.h"
#include "frontend/popup.h"
#include "play/events/play_ctrl.h"
#include "services/analytics.h"
#include "services/cloud_copy.h"

namespace game {
namespace {

constexpr char kEnergyKey[] = "energy";
constexpr int kOpeningEnergy = 50;
constexpr int kFrameRate = 60;
constexpr float kMenuOpeningTime = 0.1F;

}  // namespace

void Manager_Game::on_create() {
  if (!claim(instance, this)) {
    object().destroy();
    return;
  }
  object().persist();
  const auto& settings = service<Settings>();
  CheckedPrefs::install_keys(settings.text("preferences_private_string"),
                             settings.list("preferences_integrity_strings"));
}

void Manager_Game::on_start() {
  LoadEnergy();
  service<device::Device>().target_frame_rate = kFrameRate;
}

void Manager_Game::LoadEnergy() {
  // has() is also true for a value that fails its digest. An edited count thus reads as 0 and does
  // not earn the opening 50 again.
  if (!CheckedPrefs::has(kEnergyKey)) {
    CheckedPrefs::set_int(kEnergyKey, kOpeningEnergy);
    isNewInstall = true;
  }
  playerEnergy = CheckedPrefs::get_int(kEnergyKey);
}

// More than a test: a refusal also opens the energy page. With 50 energy a price of 50 passes and
// 51 is refused.
bool Manager_Game::IsPossibleUseEnergy(int useEnergy) {
  if (playerEnergy >= useEnergy) return true;
  start(NextFrame());
  return false;
}

Routine Manager_Game::NextFrame() {
  // Over a batch or a sweep the menu could save half of a list, and their end would lift its pause.
  const auto play = PlayCtrl::instance;
  while (play && (play->isDoEvent || play->state == PlayCtrl::STATE::State_DoEvent)) {
    co_await next_frame();
  }

  const auto menu = MainMenu_Manager::instance;
  if (!menu) co_return;
  menu->Show_MenuInPlay();
  co_await seconds(kMenuOpeningTime);
  // The menu can vanish during the wait, so it is tested again before use.
  if (!menu) co_return;
  menu->Click_Menu(menu_tab::kEnergy);
  menu->menuEnergy->DontUseEnergy();
}

// Does not look at the balance, so the count can go below 0; try_to_pay() checks first.
void Manager_Game::UseEnergy(AnalysticsCustomEventParam reason, int useEnergy) {
  store_count(std::int64_t{playerEnergy} - useEnergy);
  service<DataFolder>().after_storing([game = Ref(this), reason, useEnergy] {
    if (const auto analytics = AnalyticsManager::instance) {
      analytics->log_amount(AnalysticsCustomEventName::energy_use, reason, useEnergy);
    }
    if (game) game->publish_count();
  });
}

bool Manager_Game::AddEnergy(int addEnergy) {
  return store_as_one([&] {
    // Widened before the sum so that it cannot overflow an int. store_count() then clamps it:
    // 2147483647 plus 5 stays 2147483647.
    store_count(std::int64_t{playerEnergy} + addEnergy);
    service<DataFolder>().after_storing([game = Ref(this), addEnergy] {
      if (const auto notices = NoticeCtrl::instance) {
        notices->Show_Notice(ui_text("message_getEnergy"), std::to_string(addEnergy));
      }
      if (game) game->publish_count();
    });
  });
}

bool Manager_Game::try_to_pay(AnalysticsCustomEventParam reason, int price) {
  if (!IsPossibleUseEnergy(price)) return false;
  UseEnergy(reason, price);
  return true;
}

// Sets the count outright and publishes it without waiting for the store, with no notice or
// analytics.
void Manager_Game::restore_count(int count) {
  store_count(count);
  publish_count();
}

void Manager_Game::store_count(std::int64_t count) {
  using Limits = std::numeric_limits<int>;
  // Registered before the assignment, while playerEnergy still holds the old value that a lost
  // write has to bring back.
  service<DataFolder>().undo_if_lost(
      [game = Ref(this), was = playerEnergy] { game->playerEnergy = was; });
  playerEnergy = static_cast<int>(std::clamp<std::int64_t>(count, Limits::min(), Limits::max()));
  CheckedPrefs::set_int(kEnergyKey, playerEnergy);
}

void Manager_Game::publish_count() const {
  if (const auto menu = MainMenu_Manager::instance) menu->DrawEngergy();
  if (const auto cloud = MyCloudService::instance) {
    cloud->WriteData(MyCloudService::energyName, std::to_string(playerEnergy));
  }
}

bool store_as_one(const std::function<void()>& action, std::string_view unstored) {
  // What the action stores succeeds or fails as one group, and the player hears of a failure only
  // here.
  if (service<DataFolder>().group(action)) return true;
  tell_player(unstored);
  return false;
}

void Manager_Game::describe(Fields& fields) {
  READOUT(playState);
  READOUT(screenState);
  READOUT(loadDataType);
  READOUT(playerEnergy);
  READOUT(myEpisode);
  READOUT(isNewInstall);
  FIELD(unLockNewEpisdoe);
}

void EnergyUseData::describe(Fields& fields) {
  REQUIRED(useEnergy_getItem);
  REQUIRED(useEnergy_useItem);
  FIELD(useEnergy_newArea);
  REQUIRED(useEnergy_itemHint);
  FIELD(useEnergy_objectHint);
  FIELD(useEnergy_puzzletHint);
  REQUIRED(useEnergy_searchObject);
}

REGISTER_COMPONENT(Manager_Game);
REGISTER_COMPONENT(EnergyUseData);

}  // namespace game
