// The building site that covers the move to a city's next restaurant.
#pragma once

#include "hud/screens/screen.h"

namespace ladle::hud {

class RenovatingHudCtr : public Screen {
 protected:
  void OnStart() override;

 private:
  engine::Routine StartLoading();
};

}  // namespace ladle::hud
