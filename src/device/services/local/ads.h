// Ads without an ad network: every one is the house's own, a short screen with a countdown.
#pragma once

#include "device/services/ads.h"

namespace device {

class LocalHost;

class LocalAds final : public Ads {
 public:
  explicit LocalAds(LocalHost& host) : host_(host) {}

  void initialise() override { is_initialised_ = true; }
  void load(const Request& request, Answer<Result<std::shared_ptr<RewardedAd>>> answer) override;

 private:
  LocalHost& host_;
  bool is_initialised_ = false;
};

}  // namespace device
