// The minimum level as the founder types it: a whole number below their own level, or 0. The club stores
// one more.
#pragma once

#include <string>

namespace ladle::clubs {

std::string FilterMinLevel(const std::string& typed);

}  // namespace ladle::clubs
