#include "engine/runtime/device.h"

#include "engine/runtime/frame_time.h"
#include "engine/runtime/service.h"

namespace ladle::engine {

base::DateTime WallClock::UtcNow() const {
  return atRealZero_ ? atRealZero_->AddSeconds(Time().RealNow()) : base::DateTime::SystemUtcNow();
}

base::DateTime WallClock::LocalNow() const { return atRealZero_ ? UtcNow() : UtcNow().ToLocalTime(); }

void WallClock::Set(base::DateTime now) { atRealZero_ = now.AddSeconds(-Time().RealNow()); }

DeviceInfo& Device() { return Service<DeviceInfo>(); }
WallClock& Clock() { return Service<WallClock>(); }

}  // namespace ladle::engine
