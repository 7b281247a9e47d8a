// The game's log, on standard error. Safe to write from any thread.
//
// An error is a fault of the content, the code or the machine: a playtest that logs one fails.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void write_log(LogLevel level, std::string_view line);

/// Lines below `level` are not printed. Errors are collected all the same.
void set_log_level(LogLevel level);

/// The most recent errors logged since the last call.
std::vector<std::string> take_logged_errors();

template <class... Args>
void log_info(fmt::format_string<Args...> format, Args&&... args) {
  write_log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void log_warning(fmt::format_string<Args...> format, Args&&... args) {
  write_log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void log_error(fmt::format_string<Args...> format, Args&&... args) {
  write_log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
