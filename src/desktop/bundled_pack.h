// The online pack, which on the desktop ships with the game. Fetching it only goes through the motions.
#pragma once

#include "desktop/bridge_class.h"
#include "engine/runtime/host.h"

namespace ladle::desktop {

class BundledPack {
 public:
  BundledPack(BridgeClass& bridge, bool isPresent);

  // Tells the game where the pack is, if it is present.
  void Announce(const BridgeClass::Reply& reply) const;

 private:
  void Fetch();

  BridgeClass& bridge_;
  bool isPresent_;
  engine::Host download_;
};

}  // namespace ladle::desktop
