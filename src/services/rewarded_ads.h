// Energy for watching an ad. One ad is kept ready, and only one that is watched to its end pays.
#pragma once

#include "device/services/ads.h"
#include "foundation/prelude.h"

namespace game {

class MyAdversting : public Component {
 public:
  static inline Ref<MyAdversting> instance;

  /// With no ad to show, it says that one is coming and sees to it that one is.
  void ShowRewardedAd();
  /// Replaces the ad that is held.
  void LoadRewardedAd();
  /// Logs all that happens to the ad.
  static void RegisterEventHandlers(device::RewardedAd& ad);

  void describe(Fields& fields) override;

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override;
  void on_loaded(device::Result<std::shared_ptr<device::RewardedAd>> ad);
  void on_reward();
  Routine pay_reward();

  std::string _adUnitId;
  std::shared_ptr<device::RewardedAd> rewardedAd;
  bool is_loading_ = false;
};

}  // namespace game
