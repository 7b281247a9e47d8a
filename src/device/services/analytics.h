// Where named events are counted: `service<device::Analytics>()`.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "device/services/answer.h"

namespace device {

class Analytics {
 public:
  struct Parameter {
    std::string name;
    std::variant<int, float, std::string> value;
  };

  virtual ~Analytics() = default;

  /// Sets up what the service needs. The answer is the name under which it knows the application.
  virtual void check_dependencies(Answer<Result<std::string>> answer) = 0;
  /// At any time, whatever the check has said.
  virtual void log_event(std::string_view name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace device
