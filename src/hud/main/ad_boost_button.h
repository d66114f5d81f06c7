// The button that doubles income for an ad, with the bar of the time that is left.
#pragma once

#include "shell/windows/view.h"

namespace ladle::hud {

class AdBoostButton : public shell::View {
 protected:
  void Bind() override;
  void OnEnable() override { RestartCountdown(); }

 private:
  void ShowOffer() const;
  void Click_AdBoost();
  void OnGranted();
  void RestartCountdown();
  engine::Routine IEBoostTimeHandle();
  void ShowTimeLeft(double seconds) const;
};

}  // namespace ladle::hud
