/*
 * Tells the time from the system, or from the frame loop's real clock once Set has been called.
 */
#include "engine/runtime/device.h"

#include <ctime>

#include "engine/runtime/frame_time.h"
#include "engine/runtime/service.h"

namespace ladle::engine {

base::DateTime WallClock::UtcNow() const {
  return atUptimeZero_ ? atUptimeZero_->AddSeconds(Uptime()) : base::DateTime::SystemUtcNow();
}

base::DateTime WallClock::LocalNow() const { return atUptimeZero_ ? UtcNow() : UtcNow().ToLocalTime(); }

double WallClock::Uptime() const {
  if (atUptimeZero_) return Time().RealNow() + skipped_;
  timespec sinceBoot{};
  // Unlike CLOCK_MONOTONIC, this clock also counts the time that the machine is suspended.
  clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
  return static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) / 1e9;
}

// Stores the date at uptime 0: set at uptime 50, it lies 50 seconds before `now`, and UtcNow adds
// them back.
void WallClock::Set(base::DateTime now) { atUptimeZero_ = now.AddSeconds(-(Time().RealNow() + skipped_)); }

DeviceInfo& Device() { return Service<DeviceInfo>(); }
WallClock& Clock() { return Service<WallClock>(); }

}  // namespace ladle::engine
