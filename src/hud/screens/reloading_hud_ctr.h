// The screen that applies the cloud copy in `Flags().remoteData` and builds the floor anew.
#pragma once

#include "hud/screens/screen.h"

namespace ladle::hud {

class ReloadingHudCtr : public Screen {
 protected:
  void OnStart() override;

 private:
  static void SetData();
  engine::Routine StartLoading();
};

}  // namespace ladle::hud
