// Analytics that stay on the machine: a line of JSON for each event, in "analytics.jsonl" of the
// services folder. The file never outgrows its limit: the older half of it makes room.
#pragma once

#include <cstddef>

#include "device/services/analytics.h"

namespace device {

class Device;
class LocalHost;

class LocalAnalytics final : public Analytics {
 public:
  static constexpr std::size_t kMostBytes = 256 << 10;

  LocalAnalytics(LocalHost& host, const Device& device) : host_(host), device_(device) {}

  void check_dependencies(Answer<Result<std::string>> answer) override;
  void log_event(std::string_view name, const std::vector<Parameter>& parameters) override;

 private:
  LocalHost& host_;
  const Device& device_;
};

}  // namespace device
