/*
 * Defines the ad methods on the bridge and plays a rewarded ad as a series of callbacks: two are
 * answered during the call, the rest from a timer.
 */
#include "desktop/blank_ads.h"

#include <string>

namespace ladle::desktop {
namespace {

constexpr char kAdNetwork[] = "desktop";
constexpr float kAdSeconds = 0.2f;

}  // namespace

BlankAds::BlankAds(BridgeClass& bridge) : bridge_(bridge) {
  using Page = const std::string&;
  bridge.Define(
      "IsRewardAdLoaded", [](Page) { return true; }, [](Page) { return false; });
  bridge.Define("ShowInterstitial", [](Page) {});
  bridge.Define(
      "ShowRewardAd", [this](Page) { return Show(true); }, [this](Page) { return Show(false); });
}

int BlankAds::Show(bool isWatchedToEnd) {
  bridge_.Answer("OnAdPlatformName", kAdNetwork);
  bridge_.Answer("OnAdsShow", kAdNetwork);
  // The failing form ends here, so the ad is reported as shown but no reward follows.
  if (isWatchedToEnd) {
    // The reply is taken now because it keeps this call's fault; a later call may have changed the
    // bridge's by then.
    host_.InvokeReal(kAdSeconds, [reply = bridge_.KeepReply()] {
      reply("OnAdsComplete", std::string(kAdNetwork) + "|0");
      reply("OnAdsltv", "0");
      reply("OnRewardGet", "success");
    });
  }
  return 0;
}

}  // namespace ladle::desktop
