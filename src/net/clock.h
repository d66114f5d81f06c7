// The time, as the clients and their stand-in server are handed it.
#pragma once

#include <cstdint>
#include <functional>

namespace ladle::net {

// Gives milliseconds since 1970.
using Clock = std::function<std::int64_t()>;

inline constexpr std::int64_t kMillisecondsPerSecond = 1000;

std::int64_t SystemClock();

}  // namespace ladle::net
