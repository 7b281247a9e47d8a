// What the benchmark and its floor measure with: the clock, a series of times, and memory.
#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline constexpr glm::ivec2 kScreen{1920, 1080};

inline double milliseconds_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class Series {
 public:
  void add(double value) { values_.push_back(static_cast<float>(value)); }
  std::size_t size() const { return values_.size(); }

  /// The value that this share of all lies below; 0 of an empty series.
  double quantile(double share) const {
    if (values_.empty()) return 0;
    std::vector<float> sorted = values_;
    std::ranges::sort(sorted);
    return sorted[std::min(static_cast<std::size_t>(share * size()), size() - 1)];
  }
  double median() const { return quantile(0.5); }

 private:
  std::vector<float> values_;
};

/// Of this process, in MB: "VmRSS:" is what is resident now, and "VmHWM:" the most that has been.
inline double memory_figure(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != name;) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace bench
