/*
 * Reads the system's UTC time in the form a Clock returns.
 */
#include "net/clock.h"

#include "base/date_time.h"

namespace ladle::net {

std::int64_t SystemClock() { return base::DateTime::SystemUtcNow().UnixMilliseconds(); }

}  // namespace ladle::net
