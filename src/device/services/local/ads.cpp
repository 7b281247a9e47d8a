/*
 * Plays a countdown on a screen of the stage in place of a network's ad. LocalAds::load() answers
 * with a HouseAd, good for one showing, whose show() hands the HouseAdScreen a callback. The
 * screen calls it once, with whether the countdown got to its end. What the game is told goes
 * through the host's mailbox, so it comes some steps later.
 */
#include "device/services/local/ads.h"

#include <cmath>
#include <utility>

#include "device/services/local/host.h"
#include "device/services/local/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace device {
namespace {

using namespace engine;

/// Counts down, and closes by itself at the end.
class HouseAdScreen : public ServiceScreen {
 public:
  /// `ended` is told whether the ad was watched to its end.
  void play(Answer<bool> ended) {
    ended_ = std::move(ended);
    open();
    start(count_down());
  }

  void describe(Fields& fields) override {
    ServiceScreen::describe(fields);
    REQUIRED(length);
    REQUIRED(countdown);
    REQUIRED(progress);
  }

 private:
  Routine count_down() {
    const int frames = static_cast<int>(std::round(length / kFrameTime));
    for (int frame = 0; frame < frames; ++frame) {
      const float share = static_cast<float>(frame) / static_cast<float>(frames);
      // Rounded up, so that no 0 shows while frames are left: with a length of 5, a share of 0.5
      // leaves 2.5 and shows 3.
      countdown->text = std::to_string(std::lround(std::ceil(length * (1 - share))));
      progress->set_value(share);
      co_await next_frame();
    }
    // This must come before close(), because on_closed() tells whoever is still waiting that the
    // ad was not watched.
    end(true);
    close();
  }

  void on_closed() override {
    stop_routines();
    end(false);
  }

  void end(bool was_watched) {
    if (const Answer<bool> ended = std::exchange(ended_, nullptr)) ended(was_watched);
  }

  float length = 0;  ///< In seconds.
  Ref<Text> countdown;
  Ref<Slider> progress;
  Answer<bool> ended_;
};

class HouseAd final : public RewardedAd {
 public:
  explicit HouseAd(LocalHost& host) : host_(host) {}

  bool can_show() const override { return !is_spent_; }

  void show(Answer<> earned) override {
    const Ref<HouseAdScreen> screen = stage().find<HouseAdScreen>();
    if (std::exchange(is_spent_, true)) {
      return host_.reply(listeners.failed_to_open, "it has been shown before");
    }
    // Playing on an open screen would overwrite the callback of the ad that is running there.
    if (!screen || screen->is_open()) {
      return host_.reply(listeners.failed_to_open, "there is no screen for it");
    }
    host_.reply(listeners.opened);
    host_.reply(listeners.impression);
    // The callback holds the host and copies of the listeners but not the ad, which may be
    // released while the screen plays.
    screen->play([&host = host_, earned, closed = listeners.closed](bool was_watched) {
      if (was_watched) host.reply(earned);
      host.reply(closed);
    });
  }

 private:
  LocalHost& host_;
  bool is_spent_ = false;
};

REGISTER_COMPONENT(HouseAdScreen);

}  // namespace

void LocalAds::load(const Request& request, Answer<Result<std::shared_ptr<RewardedAd>>> answer) {
  if (!is_initialised_) return host_.reply(answer, {.error = "the service is not initialised"});
  if (request.unit.empty()) return host_.reply(answer, {.error = "the request names no ad unit"});
  host_.reply(answer, {std::make_shared<HouseAd>(host_)});
}

}  // namespace device
