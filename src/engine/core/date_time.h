// A moment together with the offset from UTC of the clock that showed it.
//
// It is a plain value: only the device's clock knows what time it is now. Differences are taken
// between the moments themselves, so they hold across a change of time zone or summer time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What a calendar and a clock on the wall show.
struct LocalTime {
  int year = 1970;
  int month = 1;  ///< From 1.
  int day = 1;    ///< From 1.
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  ///< 0 is Sunday. It follows from the date, and from_local ignores it.
};

struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  std::int64_t ticks = 0;  ///< Since the beginning of 1970 in UTC.
  int offset_minutes = 0;  ///< East of UTC.

  static DateTime from_local(const LocalTime& time, int offset_minutes);
  LocalTime local() const;

  DateTime plus_seconds(double seconds) const;
  /// Negative if `earlier` is in fact later.
  double seconds_since(DateTime earlier) const;

  /// "2030-01-31T23:50:00.25+09:00": up to seven digits of fraction, and none that is not needed.
  std::string to_text() const;
  /// Reads that form. "Z" is the offset 0, and a text with no offset has `usual_offset_minutes`.
  static std::optional<DateTime> from_text(std::string_view text, int usual_offset_minutes = 0);

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace engine
