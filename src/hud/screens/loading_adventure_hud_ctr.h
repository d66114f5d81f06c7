// The cover over a move into or out of an adventure. On the way in a door waits while a long bar fills; on
// the way out a short bar alone. Under it the floor is taken away and built again in the other mode.
#pragma once

#include <string>

#include "hud/screens/screen.h"

namespace ladle::hud {

class LoadingAdventureHUDCtr : public Screen {
 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::CanvasGroup& Panel() const;
  void FillEnded();
  engine::Routine OpenOnFloor();
  void Uncover();

  bool isEnter_ = true;
};

}  // namespace ladle::hud
