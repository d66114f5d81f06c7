/*
 * Reports and corrects what loading finds wrong in stored records. Nothing here stops a load: the
 * problem is logged and the caller goes on with what is left.
 */
#include "core/records/beans.h"

#include <algorithm>

namespace ladle::core {

// An error is logged as plain text; lower levels get a red colour tag to stand out.
void ReportUnreadable(std::string_view name, base::LogLevel level, std::string_view reason) {
  const std::string line = fmt::format("Load {} Error: {}", name, reason);
  base::Log(level, level == base::LogLevel::Error ? line : "<color=#ff0000>" + line + "</color>");
}

void ReportUnknown(std::string_view name, std::string_view what, long long id) {
  base::LogError("{} names {} {}, which the tables no longer hold: it is skipped", name, what, id);
}

void ReportUnusable(std::string_view name, std::string_view reason) {
  base::LogError("{} holds an entry that cannot be used ({}): it is skipped", name, reason);
}

int ClampStored(std::string_view name, std::string_view what, int value, int lowest, int highest) {
  // std::clamp is undefined for reversed bounds. An empty table may give 0 to -1, and a stored 5
  // then stays 5.
  if (highest < lowest) return value;
  const int kept = std::clamp(value, lowest, highest);
  if (kept != value) {
    base::LogError("{} holds {} {}, which lies outside {} to {}: it is read as {}", name, what, value, lowest,
                   highest, kept);
  }
  return kept;
}

// Writes only if the value had to move, so a preference within range is left untouched.
void ClampStored(const engine::IntPref& pref, int lowest, int highest) {
  const int value = pref.Get();
  const int kept = ClampStored(pref.Key(), "the value", value, lowest, highest);
  if (kept != value) pref.Set(kept);
}

}  // namespace ladle::core
