// The home's scene. It has no restaurant, HUD or window manager: it holds the windows that a purchase made
// here leads to, and runs the half-second tick that timed texts follow.
#pragma once

#include "engine/scene/component.h"

namespace ladle::progression {

class HomeScene : public engine::Component {
 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace ladle::progression
