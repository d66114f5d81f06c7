// Welcomes the player back with the gold earned meanwhile, which an ad doubles. It closes only by paying.
#pragma once

#include "core/requests/progression_requests.h"
#include "progression/offline/offline_earnings.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class OfflineEarningWindow : public shell::BaseWindow<OfflineEarningWindow, core::OfflineEarningRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void RefreshHud() override;
  void WindowShowed() override;
  void WindowHided() override;

 private:
  void Click_GetEarningByAd();
  void GetReward(int rewardMult);

  OfflineReward reward_;
};

}  // namespace ladle::progression
