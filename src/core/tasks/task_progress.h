// How a report moves a task's count.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ladle::core {

// `isEqual` sets the count to `value` instead of adding it. The count stops at `target`.
inline int AdvancedProgress(int progress, int value, bool isEqual,
                            int target = std::numeric_limits<int>::max()) {
  return static_cast<int>(std::min<std::int64_t>(isEqual ? value : std::int64_t{progress} + value, target));
}

}  // namespace ladle::core
