// Reports the story's progress and the flow of energy to the analytics service.
#pragma once

#include "device/services/analytics.h"
#include "foundation/game_types.h"
#include "foundation/prelude.h"

namespace game {

class AnalyticsManager : public Component {
 public:
  static inline Ref<AnalyticsManager> instance;

  /// A step of the story is "done".
  void log_step(AnalysticsCustomEventName event, AnalysticsCustomEventParam step);
  /// Energy came or went.
  void log_amount(AnalysticsCustomEventName event, AnalysticsCustomEventParam reason, int amount);

  void LogEvent(std::string_view event);
  void LogEvent(std::string_view event, std::string_view parameter, int value);
  void LogEvent(std::string_view event, std::string_view parameter, float value);
  void LogEvent(std::string_view event, std::string_view parameter, std::string_view value);
  void LogEvent(std::string_view event, const std::vector<device::Analytics::Parameter>& list);
  /// An event of that name, without a parameter.
  void AnalysticCustomLogEvent(AnalysticsCustomEventParam name);

  void describe(Fields& fields) override;

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override;
  void on_checked(device::Result<std::string> application);

  std::string application_;  ///< What the service knows the game as, once it has answered.
};

}  // namespace game
