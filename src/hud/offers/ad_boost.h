// The boost of income that an ad buys.
#pragma once

#include <functional>

#include "base/time_span.h"

namespace ladle::hud {

// Not positive while none runs.
base::TimeSpan AdBoostTimeLeft();

// Plays an ad. If it is watched the boost is lengthened, by the ad's own time too, and `granted` runs.
void WatchAdForBoost(std::function<void()> granted);

}  // namespace ladle::hud
