/*
 * Turns finished Results into text. figures_of reduces the series to one list of figures, and
 * as_json and as_table both print that list, so the two agree on keys, values and order. The table
 * also sets each figure against its floor and target, then adds rankings made by slowest and the
 * memory over the rounds.
 */
#include "bench/report.h"

#include <fmt/format.h>

namespace bench {
namespace {

/// A screen that was drawn less often has no median to speak of.
constexpr std::size_t kFewestFrames = 10;
constexpr std::size_t kSlowestListed = 8;

struct Figure {
  std::string key;
  double value = 0;
  double floor = 0;   ///< In the same unit; 0 for a floor itself.
  double target = 0;  ///< Times the floor.
};

using Ranking = std::vector<std::pair<double, std::string>>;

// Ranks the screens by the given quantile of their times, longest first, and leaves out those with
// fewer than `fewest` frames. The result has at least one entry.
Ranking slowest(const Frames::ByName& screens, double quantile, std::size_t fewest) {
  Ranking ranking;
  for (const auto& [name, frames] : screens) {
    if (frames.size() >= fewest) ranking.emplace_back(frames.quantile(quantile), name);
  }
  // Pairs compare by time first, so the name decides only between equal times.
  std::ranges::sort(ranking, std::greater());
  // Twenty screens are cut to eight. An empty ranking grows to one entry of 0 and no name, which
  // is what lets figures_of call front() unchecked.
  ranking.resize(std::clamp<std::size_t>(ranking.size(), 1, kSlowestListed));
  return ranking;
}

Ranking by_median(const Frames::ByName& screens) { return slowest(screens, 0.5, kFewestFrames); }

std::vector<Figure> figures_of(const Results& results) {
  const Frames& frames = results.frames;
  const double frame = results.launches.floor_frame_ms.median();
  const double start = results.launches.floor_start_ms.median();
  const double memory = results.launches.floor_rss_mb.median();
  // A target is a multiple of the floor: if the floor frame takes 2 ms, room_frame_ms may take 4
  // ms. logic_frame_us is in microseconds, so its floor is multiplied by 1000: 2000 us, of which
  // 0.01 allows 20 us.
  return {
      {"floor_frame_ms", frame},
      {"floor_start_ms", start},
      {"floor_rss_mb", memory},
      {"room_frame_ms", by_median(frames.rooms).front().first, frame, 2},
      {"worst_frame_ms", by_median(frames.other_screens).front().first, frame, 3.5},
      {"view_change_ms", frames.all_view_changes.quantile(0.99), frame, 8},
      {"start_ms", results.launches.start_ms.median(), start, 1.5},
      {"episode_load_ms", results.episode_load_ms.median(), start, 2},
      {"logic_frame_us", frames.steps_of_episode_1_us.median(), frame * 1000, 0.01},
      {"peak_rss_mb", results.peak_rss_mb, memory, 2.5},
  };
}

std::string listed(std::string_view heading, const Ranking& ranking) {
  std::string text = fmt::format("\n{}\n", heading);
  for (const auto& [ms, name] : ranking) text += fmt::format("{:8.2f}  {}\n", ms, name);
  return text;
}

}  // namespace

std::string as_json(const Results& results) {
  std::vector<std::string> members;
  for (const Figure& figure : figures_of(results)) {
    members.push_back(fmt::format("\"{}\": {:.2f}", figure.key, figure.value));
  }
  // Doubled braces print as single ones, which gives {"a": 1.00, "b": 2.00}.
  return fmt::format("{{{}}}\n", fmt::join(members, ", "));
}

std::string as_table(const Results& results) {
  std::string text = fmt::format("{:24}{:>9}{:>8}\n", "", "x floor", "target");
  for (const auto& [key, value, floor, target] : figures_of(results)) {
    text += fmt::format("{:16}{:8.2f}", key, value);
    // The floors have no floor of their own, and an empty floor series has a median of 0. Neither
    // gets a ratio, so nothing is divided by 0.
    if (floor > 0) {
      // 5 ms over a floor of 2 ms is 2.5, which misses a target of 2; a ratio equal to the target
      // does not miss.
      const double ratio = value / floor;
      text += fmt::format("{:9.3f}{:8}{}", ratio, target, ratio > target ? "  missed" : "");
    }
    text += '\n';
  }

  const Frames& frames = results.frames;
  text += listed("The busiest rooms, median ms", by_median(frames.rooms));
  text += listed("The heaviest other screens, median ms", by_median(frames.other_screens));
  // Quantile 1 is capped at the last sorted value, the slowest, and a single change is enough to
  // be listed.
  text += listed(fmt::format("The slowest of {} view changes, ms", frames.all_view_changes.size()),
                 slowest(frames.view_changes, 1, 1));
  return text + fmt::format(
                    "\nMB after each round of episode and title\n"
                    "  in use    {:.1f}\n  resident  {:.0f}\n",
                    fmt::join(results.heap_mb_by_round, " "),
                    fmt::join(results.rss_mb_by_round, " "));
}

}  // namespace bench
