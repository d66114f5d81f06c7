// The developer's buttons on the floor: the debug window, hiding the HUD, and skipping a restaurant.
#pragma once

#include "shell/windows/view.h"

namespace ladle::hud {

class DebugBar : public shell::View {
 protected:
  void OnCreate() override;

 private:
  void Click_HideUI();
};

}  // namespace ladle::hud
