// Days of the week, Unix time stamps and count-down texts.
#pragma once

#include <cstdint>
#include <string>

#include "base/date_time.h"

namespace ladle::core::Utils {

inline constexpr int kMonday = 1;
inline constexpr int kSunday = 7;

// The midnight that begins that day of this week, by the game's clock. Weeks run from Monday to Sunday.
base::DateTime GetSelectDayTime(int day);

// What is reset each day and each week is reset by these, whenever the player comes back. Both compare the
// times of the game's clock: whether `now` falls on a later day than `last`, and in another week.
bool IsLaterDay(base::DateTime last, base::DateTime now);
bool IsOtherWeek(base::DateTime last, base::DateTime now);

// The two largest units, cut off: "2d 5h", "3h 07m", "4m 09s".
std::string GetFormatTime(base::TimeSpan time);

// A Unix time stamp in seconds as UTC, and as the device's time.
inline base::DateTime FormatUnixTime(std::int64_t seconds) {
  return base::DateTime::FromUnixSeconds(seconds);
}
inline base::DateTime GetUnixLocationTime(std::int64_t seconds) {
  return FormatUnixTime(seconds).ToLocalTime();
}

}  // namespace ladle::core::Utils
