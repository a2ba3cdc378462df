/*
 * Converts between a count of milliseconds since 1970 and calendar fields, leaving the calendar
 * arithmetic to std::chrono. A DateTime knows no zone; Now takes the local time from the current
 * Clock. Parse checks every field before it calls the constructor, which does not check them
 * itself.
 */
#include "platform/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/time/clock.h"

namespace drophop {
namespace {

namespace chrono = std::chrono;

chrono::sys_days DayOf(DateTime time) {
  // Rounds down rather than towards zero, so that a time before 1970 falls on the right day: -1 ms
  // belongs to 1969-12-31, not to 1970-01-01.
  return chrono::sys_days(chrono::floor<chrono::days>(chrono::milliseconds((time - DateTime()).milliseconds)));
}

chrono::year_month_day CalendarDay(int year, int month, int day) { return chrono::year(year) / month / day; }

// Takes numbers and separators off the front of a text.
struct Scanner {
  std::string_view rest;

  bool Skip(char separator) {
    if (!rest.starts_with(separator)) return false;
    rest.remove_prefix(1);
    return true;
  }

  bool Number(int& value, size_t minDigits, size_t maxDigits) {
    const size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
    // Takes the whole run of digits or nothing, so "20240" is no year and "123" no month. On
    // failure the text is untouched, which lets Parse try the other date order.
    if (digits < minDigits || digits > maxDigits) return false;
    value = 0;
    for (char digit : rest.substr(0, digits)) value = value * 10 + (digit - '0');
    rest.remove_prefix(digits);
    return true;
  }
  bool Year(int& value) { return Number(value, 4, 4); }
  bool Part(int& value) { return Number(value, 1, 2); }
};

}  // namespace

// The time parts are added as durations, so they carry over: hour 24 on December 31 gives midnight
// of January 1.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto time = chrono::sys_days(CalendarDay(year, month, day)) + chrono::hours(hour) + chrono::minutes(minute) +
                    chrono::seconds(second);
  milliseconds = chrono::milliseconds(time.time_since_epoch()).count();
}

DateTime DateTime::Now() { return Clock::Current().LocalNow(); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner in{text};
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Four leading digits mean year first, as in "2024-3-5"; otherwise the month leads, as in
  // "3/5/2024".
  const bool hasDate = in.Year(year) ? in.Skip('-') && in.Part(month) && in.Skip('-') && in.Part(day)
                                     : in.Part(month) && in.Skip('/') && in.Part(day) && in.Skip('/') && in.Year(year);
  // Refuses days the calendar lacks, such as February 30.
  if (!hasDate || !CalendarDay(year, month, day).ok()) return std::nullopt;
  // The time is optional, and so are its seconds, but a separator after the date demands hour and
  // minute: "2024-3-5 7:08" is read, "2024-3-5 7" is not.
  if (in.Skip(' ') || in.Skip('T')) {
    if (!in.Part(hour) || !in.Skip(':') || !in.Part(minute)) return std::nullopt;
    if (in.Skip(':') && !in.Part(second)) return std::nullopt;
  }
  // Whatever is left over, such as a zone or a fraction of a second, makes the text invalid.
  if (!in.rest.empty() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }

int DateTime::Month() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).day()}); }

DateTime DateTime::Date() const {
  return DateTime() + TimeSpan{chrono::milliseconds(DayOf(*this).time_since_epoch()).count()};
}

// Rounds to the nearest millisecond; a negative amount goes back, so -0.25 takes off 250 ms.
DateTime DateTime::AddSeconds(double seconds) const { return *this + TimeSpan{std::llround(seconds * 1000)}; }

std::string DateTime::Format(std::string_view pattern) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                     {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
  std::string text(pattern);
  for (const auto& [token, value] : fields) {
    const size_t at = text.find(token);
    // Replaces the first occurrence of each token, padded with zeros to the token's length: March
    // turns "MM" into "03". The inserted digits cannot be mistaken for a later token.
    if (at != text.npos) text.replace(at, token.size(), fmt::format("{:0{}}", value, token.size()));
  }
  return text;
}

}  // namespace drophop
