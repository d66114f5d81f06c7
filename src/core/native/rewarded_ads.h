// The life of a rewarded ad, from its offer to its reward, with each stage reported to analytics.
#pragma once

#include <functional>
#include <string>

#include "core/analytics/analytics_codes.h"

namespace ladle::core {

class RewardedAds {
 public:
  bool IsLoaded(const std::string& pageName) const;
  void ReportOffer(AdsPage page) const;
  void TryPlay(AdsPage page, std::function<void()> reward);
  void Show(std::function<void()> reward, const std::string& pageName);

  // The native layer's answers.
  void OnPlatformName(const std::string& network) { network_ = network; }
  void OnStage(AdsStatus stage, const std::string& network) const;
  void OnComplete(const std::string& network, double revenue) const;
  void OnRewardGet();

 private:
  AdsPage page_ = AdsPage::None;
  std::function<void()> reward_;
  std::string network_;
};

}  // namespace ladle::core
