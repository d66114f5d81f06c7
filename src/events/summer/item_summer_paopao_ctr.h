// A rising cluster of bubbles in the dive's sea: it rises once, then again after a few seconds, each wait
// drawn afresh.
#pragma once

#include "engine/scene/component.h"

namespace ladle::events {

// Its node has the Rig, whose clip "animation" is one rise.
class ItemSummerPaopaoCtr : public engine::Component {
 protected:
  void OnStart() override;

 private:
  void PlayLater();
  void Play();
};

}  // namespace ladle::events
