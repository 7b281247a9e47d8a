// Ads that reward the player for watching: `service<device::Ads>()`.
#pragma once

#include <memory>
#include <vector>

#include "device/services/answer.h"

namespace device {

/// It can be shown once. Letting go of it destroys it.
class RewardedAd {
 public:
  /// Any of them may be left empty.
  struct Listeners {
    Answer<int, std::string> paid;  ///< What the publisher earns, and its currency's code.
    Answer<> impression;
    Answer<> clicked;
    Answer<> opened;
    Answer<> closed;
    Answer<std::string> failed_to_open;
  };

  virtual ~RewardedAd() = default;

  virtual bool can_show() const = 0;
  /// `earned` comes only if the player watches to the end.
  virtual void show(Answer<> earned) = 0;

  Listeners listeners;
};

class Ads {
 public:
  struct Request {
    std::string unit;
    std::vector<std::string> keywords;
  };

  virtual ~Ads() = default;

  /// Before the first load.
  virtual void initialise() = 0;
  virtual void load(const Request& request, Answer<Result<std::shared_ptr<RewardedAd>>> answer) = 0;
};

}  // namespace device
