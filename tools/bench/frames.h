// Takes the steps of a playtest, draws a sample of them into the window, and times both.
//
// Drawing every step of two whole episodes would take half an hour. So it draws two steps a second,
// and each one in which a view opens. From a hint on, and while the renderer is getting pictures
// ready, it draws them all, at the game's own rate: decoding ahead gets the time that it has in
// play, and never more.
#pragma once

#include <map>

#include "bench/measures.h"

namespace engine {
class Stage;
}

namespace bench {

/// Draws, and waits until the last pixel is there.
void draw_frame();

class Frames {
 public:
  using ByName = std::map<std::string, Series>;

  void take_step(engine::Stage& stage);

  // Frames in ms, each with its step.
  ByName rooms;
  ByName other_screens;
  ByName view_changes;  ///< By the view that opens.
  Series all_view_changes;
  Series steps_of_episode_1_us;

  /// When set, each screen is also shot into this folder, once it has been drawn a few times.
  std::string shots;

 private:
  void shoot(const std::string& screen, std::size_t times_drawn);

  std::string view_;
  Clock::time_point next_frame_;
  bool is_in_real_time_ = false;
};

}  // namespace bench
