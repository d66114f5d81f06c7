// The ad track: five ads a day from here, three minutes apart, whose count pays the day's milestones, and the
// week's ads from anywhere, which pay a big box.
#pragma once

#include <vector>

#include "base/date_time.h"
#include "base/signal.h"
#include "core/requests/feature_requests.h"
#include "inventory/rewards/ads_reward.h"
#include "shell/windows/base_window.h"

namespace ladle::inventory {

class AdsFreeRewardWindow : public shell::BaseWindow<AdsFreeRewardWindow, core::AdsFreeRewardRequest> {
 public:
  bool CanShowRedDot() const override;

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void RefreshHud() override;
  void WindowHided() override { tick_ = {}; }
  // An ad watched anywhere fills the week's track.
  void OnDataModifyNotify(core::ChangeNotifys kind) override {
    if (kind == core::ChangeNotifys::GetAdReward && IsWindowShowed()) RefreshHud();
  }

 private:
  // Every half second; a new day begun meanwhile redraws the whole track.
  void RefreshTime();
  void Click_WatchAds();
  void Click_GetWeeklyReward();

  std::vector<engine::Handle<ItemAdsRewardCtr>> itemAdsRewardCtrs_;
  base::Subscription tick_;
  base::DateTime drawnNextDay_;
};

}  // namespace ladle::inventory
