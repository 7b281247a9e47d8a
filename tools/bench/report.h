// The benchmark's figures beside their targets, as a table or as JSON.
#pragma once

#include "bench/frames.h"
#include "bench/launches.h"

namespace bench {

struct Results {
  Launches launches;
  Frames frames;
  Series episode_load_ms;
  double peak_rss_mb = 0;
  std::vector<double> heap_mb_by_round;  ///< In use at the title, after each visit to the episode.
  std::vector<double> rss_mb_by_round;
};

std::string as_json(const Results& results);
/// With the slowest screens and views, and the memory over the rounds.
std::string as_table(const Results& results);

}  // namespace bench
