// The screen between the floor and the player's home, in either direction.
#pragma once

#include "hud/screens/screen.h"

namespace ladle::hud {

class LoadingHomeCtr : public Screen {
 protected:
  void OnStart() override;

 private:
  engine::Routine StartLoading();
  void Finish();
};

}  // namespace ladle::hud
