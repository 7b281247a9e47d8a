// Turns the real time that has passed into whole steps of game time.
//
// No time is lost or gained over many frames, except that a long stall is forgiven, not replayed.
#pragma once

#include <chrono>

namespace app {

class Pacer {
 public:
  using Seconds = std::chrono::duration<double>;
  static constexpr int kMostStepsAtOnce = 6;

  int steps_for(Seconds elapsed);

 private:
  // It starts half a step ahead, as far as can be from where rounding tips: a display that runs at
  // the game's own rate then gets one step to each picture, however its timing jitters.
  double steps_owed_ = 0.5;
};

}  // namespace app
