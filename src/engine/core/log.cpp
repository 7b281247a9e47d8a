/*
 * Prints each line through one shared spdlog logger and also keeps error lines, until
 * take_logged_errors hands them over and leaves the list empty. The printer's sink locks for
 * itself; the list has its own mutex.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kErrorsKept = 1000;

struct Log {
  Log() { printer.set_pattern("%^%-7l%$ %v"); }

  spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::mutex errors_mutex;
  std::vector<std::string> errors;
};

Log& the_log() {
  // Built on first use; C++ lets one thread build it while others wait.
  static Log log;
  return log;
}

spdlog::level::level_enum printer_level(LogLevel level) {
  // Indexed by the enumerator's value, so the order must match LogLevel.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels.at(static_cast<std::size_t>(level));
}

}  // namespace

void write_log(LogLevel level, std::string_view line) {
  Log& log = the_log();
  log.printer.log(printer_level(level), line);
  if (level != LogLevel::Error) return;

  const std::scoped_lock lock(log.errors_mutex);
  // The oldest goes first: error 1001 pushes out error 1.
  if (log.errors.size() == kErrorsKept) log.errors.erase(log.errors.begin());
  log.errors.emplace_back(line);
}

void set_log_level(LogLevel level) { the_log().printer.set_level(printer_level(level)); }

std::vector<std::string> take_logged_errors() {
  const std::scoped_lock lock(the_log().errors_mutex);
  return std::exchange(the_log().errors, {});
}

}  // namespace engine
