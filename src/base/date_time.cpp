/*
 * Converts between a count of ticks and calendar fields, and between those fields and text.
 * Reading fills the fields from a pattern and composes them into a time; writing takes a time
 * apart and walks the pattern in the same way. Calendar rules come from std::chrono, with the Unix
 * epoch as the common point, and the zone offset from the C library.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/text.h"

namespace ladle::base {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr int kLastYear = 9999;
// A tick is 100 ns, so seven digits after the point count ticks exactly.
constexpr std::size_t kFractionDigits = 7;

// The defaults stand for whatever a pattern leaves out, so a date alone means its midnight. The
// fraction is in ticks.
struct DateFields {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int fraction = 0;

  // The field that a pattern's letter stands for, or null.
  int* Find(char letter) {
    switch (letter) {
      case 'y':
        return &year;
      case 'M':
        return &month;
      case 'd':
        return &day;
      case 'H':
        return &hour;
      case 'm':
        return &minute;
      case 's':
        return &second;
      case 'f':
        return &fraction;
      default:
        return nullptr;
    }
  }
};

// Gives nothing for a time that does not exist. The ranges catch month 13 or hour 24; the calendar
// check after them catches days such as 29 February 2023. The fraction is not checked, so callers
// must keep it below one second.
std::optional<DateTime> Compose(const DateFields& fields) {
  const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
  if (!within(fields.year, 1, kLastYear) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) ||
      !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59)) {
    return std::nullopt;
  }
  const auto date = std::chrono::year(fields.year) / fields.month / fields.day;
  if (!date.ok()) return std::nullopt;
  const auto days = static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
  return DateTime::UnixEpoch() + TimeSpan(days, fields.hour, fields.minute, fields.second) +
         TimeSpan::FromTicks(fields.fraction);
}

// The inverse of Compose. Days are counted from the epoch and are negative before 1970.
DateFields Decompose(DateTime time) {
  const std::chrono::days days((time.Date() - DateTime::UnixEpoch()).Days());
  const std::chrono::year_month_day date{std::chrono::sys_days(days)};
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = time.Hour(),
          .minute = time.Minute(),
          .second = time.Second(),
          .fraction = static_cast<int>(time.Ticks() % TimeSpan::kTicksPerSecond)};
}

// Takes the run of equal characters that `pattern` starts with.
std::string_view TakeRun(std::string_view& pattern) {
  // The pattern must not be empty, as its first character is read. "yyyy-M" gives "yyyy", then
  // "-", then "M"; when the run reaches the end, the search finds nothing and substr takes all
  // that is left.
  const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
  pattern.remove_prefix(run.size());
  return run;
}

// A run of one letter takes as many digits as there are; a longer run takes exactly its length.
bool TakeDateField(std::string_view& text, std::string_view run, int& field) {
  const std::size_t available = std::min(text.find_first_not_of("0123456789"), text.size());
  const std::size_t length = run.size() == 1 ? available : run.size();
  if (length == 0 || length > available) return false;
  std::string digits(text.substr(0, length));
  text.remove_prefix(length);
  // Fraction digits count from the left, so zeros go on the right: "5" becomes 5000000 ticks, half
  // a second. Digits past the seventh are dropped.
  if (run.front() == 'f') digits.resize(kFractionDigits, '0');
  // A number that cannot be read as an int becomes -1, which Compose refuses in every field that
  // it checks. A fraction has just seven digits by now, so it fits.
  field = TryParseInt(digits).value_or(-1);
  return true;
}

// How far the machine's zone is ahead of UTC at a moment.
TimeSpan ZoneOffset(DateTime utc) {
  // localtime_r need not read the zone setting by itself, hence tzset before it. If the conversion
  // fails, the offset is zero.
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  tzset();
  return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff))
                                       : TimeSpan();
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto time = Compose({year, month, day, hour, minute, second});
  if (!time)
    throw std::out_of_range(
        fmt::format("there is no time {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  *this = *time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::SystemUtcNow() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // Inside the class, plain Ticks would name the member function; the qualified name reaches the
  // duration type.
  return UnixEpoch() + TimeSpan::FromTicks(std::chrono::duration_cast<base::Ticks>(sinceEpoch).count());
}

DateTime DateTime::Parse(std::string_view text) {
  if (const auto time = TryParse(text)) return *time;
  throw FormatError(fmt::format("\"{}\" is not a date", text));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  // The T between date and clock in ISO style becomes a space, so the same patterns fit both
  // forms.
  const std::string spaced = ReplaceAll(Trim(text), "T", " ");
  for (const char* date : {"M/d/yyyy", "yyyy-M-d", "yyyy/M/d"}) {
    for (const char* clock : {" H:m:s", " H:m", "", " H:m:s.f"}) {
      // A pattern has to use up the whole text, so "3/5/2024 14:30" fails with seconds, for want
      // of a second colon, and matches at " H:m".
      if (const auto time = TryParseExact(spaced, std::string(date) + clock)) return time;
    }
  }
  return std::nullopt;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
  DateFields fields;
  while (!pattern.empty()) {
    const std::string_view run = TakeRun(pattern);
    if (int* field = fields.Find(run.front())) {
      if (!TakeDateField(text, run, *field)) return std::nullopt;
    } else {
      if (!text.starts_with(run)) return std::nullopt;
      text.remove_prefix(run.size());
    }
  }
  // Text left over after the pattern is a mismatch, even if the fields read so far are good.
  return text.empty() ? Compose(fields) : std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern) const {
  DateFields fields = Decompose(*this);
  std::string text;
  while (!pattern.empty()) {
    const std::string_view run = TakeRun(pattern);
    // Handled before the general case because the fraction is cut, not padded, to the run's
    // length: 5000000 ticks under "fff" give "500". It is never rounded up.
    if (run.front() == 'f') {
      text += fmt::format("{:0{}}", fields.fraction, kFractionDigits).substr(0, run.size());
    } else if (const int* field = fields.Find(run.front())) {
      // The run's length is a least width and cuts nothing: month 3 is "03" under "MM", but 2024
      // under "yy" is still "2024".
      text += fmt::format("{:0{}}", *field, run.size());
    } else {
      text += run;
    }
  }
  return text;
}

std::int64_t DateTime::UnixSeconds() const {
  // Integer division drops the part of a second towards zero, so half a second before the epoch
  // gives 0.
  return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

std::int64_t DateTime::UnixMilliseconds() const {
  return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

int DateTime::Year() const { return Decompose(*this).year; }

int DateTime::Month() const { return Decompose(*this).month; }

int DateTime::Day() const { return Decompose(*this).day; }

int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::ToLocalTime() const { return *this + ZoneOffset(*this); }

// Say the zone goes from one to two hours ahead at 01:00 UTC. Local 01:30 first takes two hours
// and guesses 23:30; the offset there is one hour, which gives 00:30.
DateTime DateTime::ToUniversalTime() const {
  // The offset depends on the very moment that is sought, so a first guess is refined once.
  return *this - ZoneOffset(*this - ZoneOffset(*this));
}

DateTime DateTime::AddMonths(int count) const {
  DateFields fields = Decompose(*this);
  // Months are counted from zero so that division splits them again: November 2024 plus 3 is
  // 24301, which is year 2025 and remainder 1, February. The 64-bit sum cannot overflow for any
  // count.
  const std::int64_t months = std::int64_t{fields.year} * 12 + fields.month - 1 + count;
  // Fewer than 12 months means a year before 1, so the result stops at the earliest time.
  if (months < 12) return {};
  if (months / 12 > kLastYear) return Max();
  fields.year = static_cast<int>(months / 12);
  fields.month = static_cast<int>(months % 12) + 1;
  const auto lastDay = (std::chrono::year(fields.year) / fields.month / std::chrono::last).day();
  // 31 January plus one month becomes 28 or 29 February. The old day is not remembered, so two
  // single steps can end on another day than one step of two.
  fields.day = std::min(fields.day, static_cast<int>(static_cast<unsigned>(lastDay)));
  // Year, month and day are valid by now and the clock fields came from a real time, so there is a
  // value to dereference.
  return *Compose(fields);
}

}  // namespace ladle::base
