#include "core/records/beans.h"

namespace ladle::core {

void ReportUnreadable(std::string_view name, base::LogLevel level, std::string_view reason) {
  const std::string line = fmt::format("Load {} Error: {}", name, reason);
  base::Log(level, level == base::LogLevel::Error ? line : "<color=#ff0000>" + line + "</color>");
}

void ReportUnknown(std::string_view name, std::string_view what, long long id) {
  base::LogError("{} names {} {}, which the tables no longer hold: it is skipped", name, what, id);
}

}  // namespace ladle::core
