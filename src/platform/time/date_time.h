#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace drophop {

// A signed length of time.
struct TimeSpan {
  int64_t milliseconds = 0;

  double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalMinutes() / 60; }
  double TotalDays() const { return TotalHours() / 24; }

  // The parts as a clock shows them, fractions dropped; all are negative for a negative span.
  int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
  int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
  int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
  int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

  friend auto operator<=>(TimeSpan, TimeSpan) = default;
};

// A reading of a wall clock, to the millisecond. It carries no time zone.
class DateTime {
 public:
  // 1970-01-01 00:00.
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // The device's local time.
  static DateTime Now();
  // Reads "MM/dd/yyyy" or "yyyy-MM-dd", alone or followed by "HH:mm" or "HH:mm:ss". Empty for anything else.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  // The same day at 00:00.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }

  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  [[nodiscard]] DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
  [[nodiscard]] DateTime AddDays(double days) const { return AddHours(days * 24); }

  // Fills in yyyy, MM, dd, HH, mm and ss, whatever the locale; all else stays as it is.
  std::string Format(std::string_view pattern) const;
  // The form in which date-times are stored.
  std::string Text() const { return Format("MM/dd/yyyy HH:mm:ss"); }
  // The form in which days are stored and compared.
  std::string DateText() const { return Format("yyyy-MM-dd"); }
  std::string TimeText() const { return Format("HH:mm:ss"); }

  friend DateTime operator+(DateTime time, TimeSpan span) {
    time.milliseconds += span.milliseconds;
    return time;
  }
  friend TimeSpan operator-(DateTime a, DateTime b) { return {a.milliseconds - b.milliseconds}; }
  friend auto operator<=>(DateTime, DateTime) = default;

 private:
  int64_t milliseconds = 0;
};

}  // namespace drophop
