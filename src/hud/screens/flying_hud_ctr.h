// The flight that covers the move to the next city, or into endless mode.
#pragma once

#include "hud/screens/screen.h"

namespace ladle::hud {

class FlyingHudCtr : public Screen {
 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void AnimationFinish();
};

}  // namespace ladle::hud
