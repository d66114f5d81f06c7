// A length of time, positive or negative, in ticks of 100 ns.
#pragma once

#include <compare>
#include <cstdint>

namespace ladle::base {

// Holds one signed tick count, from which the parts and totals are worked out on request, so equal
// lengths compare equal however they were built.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
  static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
  static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
  static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  // Parts need not stay within a clock's ranges: 0 hours and 90 minutes equal 1 hour and 30
  // minutes. The 64-bit constants make each product 64 bits wide, where int would overflow after
  // 214 seconds.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
               seconds * kTicksPerSecond) {}

  static constexpr TimeSpan FromTicks(std::int64_t ticks) {
    TimeSpan span;
    span.ticks_ = ticks;
    return span;
  }
  // These round to the nearest tick, and stop at about 10,000 years.
  static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

  constexpr std::int64_t Ticks() const { return ticks_; }

  // The parts as a clock would show them, each with the sign of the whole.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // Division and % both truncate toward zero, so minus 90 minutes gives -1 here and -30 from
  // Minutes().
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  // The totals give the whole length in one unit, fraction included: 90 minutes are 1.5 in
  // TotalHours(), while Hours() gives 1.
  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  constexpr TimeSpan operator-() const { return FromTicks(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks_ - other.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr TimeSpan Of(double count, std::int64_t unit) {
    // This is 3.456e18 ticks, little more than a third of what 64 bits hold, so two spans at the
    // limit can still be added.
    constexpr std::int64_t kLongest = 4'000'000 * kTicksPerDay;
    const std::int64_t longestCount = kLongest / unit;
    const auto most = static_cast<double>(longestCount);
    // This must come before the cast below, which is undefined for a double outside the integer's
    // range. The negated test also catches NaN, which becomes the positive limit because NaN < 0
    // is false.
    if (!(count > -most && count < most)) return FromTicks(count < 0 ? -kLongest : kLongest);
    // Whole units are counted in integers, as a double cannot hold every tick of a long span.
    const auto whole = static_cast<std::int64_t>(count);
    // FromSeconds(1.5) has whole = 1 and rest = 5,000,000, which makes 15,000,000 ticks.
    const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
    // The cast truncates, so half a tick is added away from zero first: a rest of -2.5 becomes -3.
    return FromTicks(whole * unit + static_cast<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
  }

  // A double is exact up to 2^53 ticks, about 28 years; beyond that the last ticks may be rounded
  // away.
  constexpr double In(std::int64_t unit) const {
    return static_cast<double>(ticks_) / static_cast<double>(unit);
  }

  std::int64_t ticks_ = 0;
};

}  // namespace ladle::base
