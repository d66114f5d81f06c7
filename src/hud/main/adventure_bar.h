// An adventure's progress and clock. It is what decides whether the adventure is won or lost.
#pragma once

#include "shell/windows/view.h"

namespace ladle::hud {

class AdventureBar : public shell::View {
 protected:
  void OnCreate() override;

 private:
  void CheckProgress();
  engine::Routine RunClock();

  bool isDecided_ = false;
};

}  // namespace ladle::hud
