// What takes a process of its own to measure: the floor, and the start of the game.
#pragma once

#include "bench/measures.h"

namespace bench {

struct Launches {
  /// Adds a few launches of each, taking turns, so that both meet the machine in the same mood.
  void measure();

  Series floor_frame_ms;
  Series floor_start_ms;
  Series floor_rss_mb;
  Series start_ms;
};

/// The option with which the benchmark calls itself, to be the game up to its first frame.
inline constexpr const char* kFirstFrameOption = "--first-frame";
void show_first_frame(const std::string& folder);

}  // namespace bench
