/*
 * Checks a typed level: at endless level 10, "9" stays "9", while "10", "-1" and "abc" become "0".
 */
#include "clubs/windows/min_level_field.h"

#include "base/text.h"
#include "core/records/endless_mgr.h"

namespace ladle::clubs {

std::string FilterMinLevel(const std::string& typed) {
  const auto number = base::TryParseInt(typed);
  if (!number || *number < 0 || *number >= core::EndlessMgr::EndlessLv()) return "0";
  return std::to_string(*number);
}

}  // namespace ladle::clubs
