/*
 * Turns typed game events into named log calls. Enum values are passed on by their names, and each
 * overload that takes a single parameter wraps it in a one-element list, so that one overload
 * alone talks to the service. Starting the component asks the service to check its dependencies;
 * logging does not wait for that answer.
 */
#include "services/analytics.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "services/answer.h"

namespace game {

void AnalyticsManager::on_start() {
  service<device::Analytics>().check_dependencies(answer_to(this, &AnalyticsManager::on_checked));
}

// The answer only fills the readout. No logging method here looks at application_, so a failed
// check leaves a line in the log and changes nothing else.
void AnalyticsManager::on_checked(device::Result<std::string> application) {
  if (application.error) {
    log_error("Could not resolve the analytics dependencies: {}", *application.error);
  } else {
    application_ = application.value;
  }
}

void AnalyticsManager::log_step(AnalysticsCustomEventName event, AnalysticsCustomEventParam step) {
  LogEvent(enum_name(event), enum_name(step), "done");
}

void AnalyticsManager::log_amount(AnalysticsCustomEventName event,
                                  AnalysticsCustomEventParam reason, int amount) {
  LogEvent(enum_name(event), enum_name(reason), amount);
}

// With two arguments only the list overload fits, so the empty braces become an empty parameter
// list and this does not call itself.
void AnalyticsManager::LogEvent(std::string_view event) { LogEvent(event, {}); }

void AnalyticsManager::LogEvent(std::string_view event, std::string_view parameter, int value) {
  LogEvent(event, {{std::string(parameter), value}});
}

void AnalyticsManager::LogEvent(std::string_view event, std::string_view parameter, float value) {
  LogEvent(event, {{std::string(parameter), value}});
}

void AnalyticsManager::LogEvent(std::string_view event, std::string_view parameter,
                                std::string_view value) {
  LogEvent(event, {{std::string(parameter), std::string(value)}});
}

void AnalyticsManager::LogEvent(std::string_view event,
                                const std::vector<device::Analytics::Parameter>& list) {
  service<device::Analytics>().log_event(event, list);
}

void AnalyticsManager::AnalysticCustomLogEvent(AnalysticsCustomEventParam name) {
  LogEvent(enum_name(name));
}

void AnalyticsManager::describe(Fields& fields) {
  fields.add("application", application_, Field::Use::Readout);
}

REGISTER_COMPONENT(AnalyticsManager);

}  // namespace game
