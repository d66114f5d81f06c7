/*
 * Works out days and weeks by cutting times down to their dates, and writes time spans as short
 * texts.
 */
#include "core/utils/time_utils.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/native/native_bridge.h"

namespace ladle::core::Utils {
namespace {

base::DateTime DayOfWeek(base::DateTime time, int day) {
  // Sunday has to count as 7 to close the week. Asked for Monday on a Sunday, the result lies 1 -
  // 7 = -6 days away.
  const int today = time.DayOfWeek() == base::Weekday::Sunday ? kSunday : static_cast<int>(time.DayOfWeek());
  return time.Date().AddDays(std::clamp(day, kMonday, kSunday) - today);
}

}  // namespace

base::DateTime GetSelectDayTime(int day) { return DayOfWeek(NativeBridge::Now(), day); }

bool IsLaterDay(base::DateTime last, base::DateTime now) { return now.Date() > last.Date(); }

bool IsOtherWeek(base::DateTime last, base::DateTime now) {
  // Two times share a week just when their Mondays are the same date, which also holds across the
  // end of a year.
  return DayOfWeek(last, kMonday) != DayOfWeek(now, kMonday);
}

std::string GetFormatTime(base::TimeSpan time) {
  if (time <= base::TimeSpan()) return "0m 0s";
  if (time.Days() > 0) return fmt::format("{}d {}h", time.Days(), time.Hours());
  if (time.Hours() > 0) return fmt::format("{}h {:02}m", time.Hours(), time.Minutes());
  return fmt::format("{}m {:02}s", time.Minutes(), time.Seconds());
}

}  // namespace ladle::core::Utils
