#include "core/utils/time_utils.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/native/native_bridge.h"

namespace ladle::core::Utils {

base::DateTime GetSelectDayTime(int day) {
  const base::DateTime now = NativeBridge::Now();
  const int today = now.DayOfWeek() == base::Weekday::Sunday ? kSunday : static_cast<int>(now.DayOfWeek());
  return now.Date().AddDays(std::clamp(day, kMonday, kSunday) - today);
}

std::string GetFormatTime(base::TimeSpan time) {
  if (time <= base::TimeSpan()) return "0m 0s";
  if (time.Days() > 0) return fmt::format("{}d {}h", time.Days(), time.Hours());
  if (time.Hours() > 0) return fmt::format("{}h {:02}m", time.Hours(), time.Minutes());
  return fmt::format("{}m {:02}s", time.Minutes(), time.Seconds());
}

}  // namespace ladle::core::Utils
