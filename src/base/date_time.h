// A date and time without a zone, in ticks of 100 ns from the start of year 1, which is the default value.
// Arithmetic stops at the ends of the range (years 1 to 9999).
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/time_span.h"

namespace ladle::base {

enum class Weekday { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  constexpr DateTime() = default;
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime FromTicks(std::int64_t ticks) {
    DateTime time;
    time.ticks_ = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
    return time;
  }
  static constexpr DateTime Max() { return FromTicks(kMaxTicks); }
  static constexpr DateTime UnixEpoch() { return FromTicks(719'162 * TimeSpan::kTicksPerDay); }
  static DateTime FromUnixSeconds(std::int64_t seconds);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
  // The machine's clock. Game rules use the clock that they are handed instead.
  static DateTime SystemUtcNow();

  // Reads "MM/dd/yyyy", "yyyy-MM-dd" or "yyyy/MM/dd", alone or followed by "HH:mm", "HH:mm:ss" or that with
  // a fraction. Leading zeros are optional. `Parse` throws FormatError where `TryParse` gives nothing.
  static DateTime Parse(std::string_view text);
  static std::optional<DateTime> TryParse(std::string_view text);
  // Reads text that has exactly the form of `pattern`, as `ToString` takes it.
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

  // In `pattern`, runs of y, M, d, H, m, s and f (fraction) stand for the parts, padded with zeros to the
  // length of the run. All else is copied.
  std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

  constexpr std::int64_t Ticks() const { return ticks_; }
  std::int64_t UnixSeconds() const;
  std::int64_t UnixMilliseconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr Weekday DayOfWeek() const {
    return static_cast<Weekday>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
  }
  // The midnight that starts the day.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }

  // Takes this as UTC and gives the time in the machine's zone, and the reverse.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  constexpr DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  // A day that the new month lacks becomes its last.
  DateTime AddMonths(int count) const;
  DateTime AddYears(int count) const { return AddMonths(count * 12); }

  constexpr DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks()); }
  constexpr DateTime operator-(TimeSpan span) const { return FromTicks(ticks_ - span.Ticks()); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  std::int64_t ticks_ = 0;
};

}  // namespace ladle::base
