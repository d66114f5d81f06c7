#include "base/log.h"

#include <cstdio>

namespace ladle::base {

void Log(LogLevel level, std::string_view message) {
  if (level != LogLevel::Debug) fmt::print(stderr, "{}\n", message);
}

}  // namespace ladle::base
