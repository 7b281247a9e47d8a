/*
 * Converts between a count of ticks in UTC, calendar fields and text. The ticks alone fix the
 * moment; the offset is subtracted on the way in by from_local and added again by local(), which
 * to_text() uses for everything but the fraction. Ranges are checked in from_text before it calls
 * from_local, which checks nothing itself.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

namespace chrono = std::chrono;

using Ticks = chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

constexpr std::string_view kDigits = "0123456789";
// One tick is a ten-millionth of a second, so seven digits of fraction read as a number are a
// count of ticks.
constexpr std::size_t kFractionDigits = 7;

chrono::year_month_day date_of(const LocalTime& time) {
  return chrono::year(time.year) / time.month / time.day;
}

/// A "0" of the pattern stands for any digit.
bool has_form(std::string_view text, std::string_view pattern) {
  return std::ranges::equal(text, pattern, [](char c, char wanted) {
    return wanted == '0' ? kDigits.find(c) != kDigits.npos : c == wanted;
  });
}

// Only for places that has_form has found to be digits, because std::stoi throws on anything else.
int number_at(std::string_view text, std::size_t first, std::size_t count) {
  return std::stoi(std::string(text.substr(first, count)));
}

std::optional<int> read_offset(std::string_view text, int usual) {
  if (text.empty()) return usual;
  if (text == "Z") return 0;
  if (!has_form(text, "+00:00") && !has_form(text, "-00:00")) return {};
  const int hours = number_at(text, 1, 2);
  const int minutes = number_at(text, 4, 2);
  if (hours > 23 || minutes > 59) return {};
  // The sign applies to hours and minutes together: "-09:30" gives -570. A malformed offset gives
  // none, which differs from an absent one.
  return (text.front() == '-' ? -1 : 1) * (hours * 60 + minutes);
}

}  // namespace

DateTime DateTime::from_local(const LocalTime& time, int offset_minutes) {
  // The minutes may go below 0, and the sum evens that out: 23:50 at +540 is 23 hours less 490
  // minutes, or 14:50 UTC.
  const Ticks since_1970 = chrono::sys_days(date_of(time)).time_since_epoch() +
                           chrono::hours(time.hour) + chrono::seconds(time.second) +
                           chrono::minutes(time.minute - offset_minutes);
  return {since_1970.count(), offset_minutes};
}

LocalTime DateTime::local() const {
  const chrono::sys_time<Ticks> shown(Ticks(ticks) + chrono::minutes(offset_minutes));
  // Rounds down and not towards zero, so a moment before 1970 falls on its own day: one tick
  // before 1970 at offset 0 shows as 23:59:59 on 31 December 1969.
  const chrono::sys_days midnight = chrono::floor<chrono::days>(shown);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(shown - midnight);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(clock.hours().count()),
          .minute = static_cast<int>(clock.minutes().count()),
          .second = static_cast<int>(clock.seconds().count()),
          .weekday = static_cast<int>(chrono::weekday(midnight).c_encoding())};
}

DateTime DateTime::plus_seconds(double seconds) const {
  return {ticks + std::llround(seconds * kTicksPerSecond), offset_minutes};
}

double DateTime::seconds_since(DateTime earlier) const {
  // Subtracted as integers first, since a double cannot hold every large count of ticks exactly.
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

std::string DateTime::to_text() const {
  // The floor keeps the rest between 0 and 9,999,999 before 1970 too. The offset is in whole
  // minutes and cannot change it.
  const Ticks rest = Ticks(ticks) - chrono::floor<chrono::seconds>(Ticks(ticks));
  std::string fraction = fmt::format(".{:0{}}", rest.count(), kFractionDigits);
  // 2,500,000 ticks give ".2500000" and then ".25". For 0 nothing but the point and zeros is
  // found, npos + 1 is 0, and the whole text goes.
  fraction.erase(fraction.find_last_not_of(".0") + 1);

  const LocalTime time = local();
  // The sign is written apart from the hours, or -30 would lose it: its hours are 0, and it must
  // read "-00:30".
  const int offset = std::abs(offset_minutes);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", time.year, time.month,
                     time.day, time.hour, time.minute, time.second, fraction,
                     offset_minutes < 0 ? '-' : '+', offset / 60, offset % 60);
}

std::optional<DateTime> DateTime::from_text(std::string_view text, int usual_offset_minutes) {
  constexpr std::string_view kForm = "0000-00-00T00:00:00";
  if (!has_form(text.substr(0, kForm.size()), kForm)) return {};
  const LocalTime time{number_at(text, 0, 4),  number_at(text, 5, 2),  number_at(text, 8, 2),
                       number_at(text, 11, 2), number_at(text, 14, 2), number_at(text, 17, 2)};
  // Digits in the right places can still name no date, such as 30 February. A leap second, 60, is
  // refused as well.
  if (!date_of(time).ok() || time.hour > 23 || time.minute > 59 || time.second > 59) return {};
  text.remove_prefix(kForm.size());

  std::string fraction;
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    fraction = text.substr(0, text.find_first_not_of(kDigits));
    if (fraction.empty()) return {};
    text.remove_prefix(fraction.size());
  }
  // Pads or cuts to seven digits: "25" becomes "2500000", a quarter of a second in ticks. Further
  // digits are dropped without rounding, and no fraction becomes 0.
  fraction.resize(kFractionDigits, '0');

  // All that is left must be the offset, so any other trailing text makes the whole reading fail.
  const std::optional<int> offset = read_offset(text, usual_offset_minutes);
  if (!offset) return {};
  return DateTime{from_local(time, *offset).ticks + std::stoi(fraction), *offset};
}

}  // namespace engine
