/*
 * Keeps a rewarded ad loaded and pays energy when it reports a reward. Showing uses the held ad if
 * it can be shown; otherwise the player is told to try again, and a load starts unless one is
 * running. After a reward the next ad is requested at once.
 */
#include "services/rewarded_ads.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings.h"
#include "foundation/game_state.h"
#include "frontend/localisation/localisation.h"
#include "frontend/popup.h"
#include "services/answer.h"

namespace game {
namespace {

constexpr int kReward = 10;
constexpr float kRewardDelay = 0.1F;

const char* loading_message() {
  return text_language() == GameLanguage::Korean
             ? "광고를 불러오고 있습니다.\n다시 시도해 주세요."
             : "The advertisement is being loaded.\nPlease try again.";
}

}  // namespace

void MyAdversting::on_start() {
  _adUnitId = service<Settings>().text("ad_unit");
  service<device::Ads>().initialise();
  LoadRewardedAd();
}

void MyAdversting::LoadRewardedAd() {
  // The old ad is let go before the request, so until the answer comes ShowRewardedAd takes the
  // popup path.
  rewardedAd.reset();
  is_loading_ = true;
  log_info("Loading the rewarded ad.");
  service<device::Ads>().load({_adUnitId, {service<Settings>().text("ad_keyword")}},
                              answer_to(this, &MyAdversting::on_loaded));
}

void MyAdversting::on_loaded(device::Result<std::shared_ptr<device::RewardedAd>> ad) {
  // Cleared on failure too, or ShowRewardedAd would take the load for unfinished and not start
  // another. A failed load is not repeated here; the next call to ShowRewardedAd does that.
  is_loading_ = false;
  if (!ad.error) rewardedAd = std::move(ad.value);
}

void MyAdversting::ShowRewardedAd() {
  if (rewardedAd && rewardedAd->can_show()) {
    rewardedAd->show(answer_to(this, &MyAdversting::on_reward));
    return;
  }
  PopupWindow::instance->Show_PopupWindow(PopupWindow::PopupType::OK, loading_message(), {}, {});
  if (!is_loading_) LoadRewardedAd();
}

void MyAdversting::on_reward() {
  // The payment waits in a routine of its own and does not use the ad, so the load that follows
  // can drop the ad without affecting it.
  start(pay_reward());
  LoadRewardedAd();
}

Routine MyAdversting::pay_reward() {
  co_await seconds(kRewardDelay);
  Manager_Game::instance->AddEnergy(kReward);
}

void MyAdversting::RegisterEventHandlers(device::RewardedAd& ad) {
  // Replaces the whole set of listeners at once. None of them captures anything, so they do not
  // depend on this component's lifetime.
  ad.listeners = {
      .paid = [](int value,
                 std::string currency) { log_info("Rewarded ad paid {0} {1}.", value, currency); },
      .impression = [] { log_info("Rewarded ad recorded an impression."); },
      .clicked = [] { log_info("Rewarded ad was clicked."); },
      .opened = [] { log_info("Rewarded ad full screen content opened."); },
      .closed = [] { log_info("Rewarded ad full screen content closed."); },
      .failed_to_open =
          [](std::string error) {
            log_error("Rewarded ad failed to open full screen content with error : {}", error);
          },
  };
}

void MyAdversting::describe(Fields& fields) {
  fields.add("is_loading", is_loading_, Field::Use::Readout);
}

REGISTER_COMPONENT(MyAdversting);

}  // namespace game
