// Rewarded ads with nothing to watch: each runs through its stages in a moment and completes.
#pragma once

#include "desktop/bridge_class.h"
#include "engine/runtime/host.h"

namespace ladle::desktop {

class BlankAds {
 public:
  explicit BlankAds(BridgeClass& bridge);

 private:
  int Show(bool isWatchedToEnd);

  BridgeClass& bridge_;
  engine::Host host_;
};

}  // namespace ladle::desktop
