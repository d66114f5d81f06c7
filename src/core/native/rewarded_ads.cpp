/*
 * Takes an ad from offer to reward. TryPlay checks that one is ready and notes its page, Show
 * stores the reward and asks for the ad, and the native layer's answers come back through the
 * On... methods. One page and one pending reward are held, so a new Show replaces a reward not yet
 * granted.
 */
#include "core/native/rewarded_ads.h"

#include <utility>

#include <boost/describe/enum_to_string.hpp>

#include "base/log.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/requests/requests.h"
#include "core/requests/tip_requests.h"
#include "core/texts/language_mgr.h"

namespace ladle::core {
namespace {

// True when the SDK is off or the player has ads removed; rewards are then granted at once.
bool RewardsComeWithoutAds() { return !NativeBridge::IsUseSdk() || DataMgr::beanPlayer().IsNoAds(); }

}  // namespace

bool RewardedAds::IsLoaded(const std::string& pageName) const {
  return RewardsComeWithoutAds() || NativeBridge::Implementation().IsRewardAdLoaded(pageName);
}

void RewardedAds::ReportOffer(AdsPage page) const {
  // A page without a described name gives an empty string.
  const bool isLoaded = IsLoaded(boost::describe::enum_to_string(page, ""));
  OrkMgr::Event_video_ads(page, isLoaded ? network_ : "", AdsStatus::show_button, 0);
}

void RewardedAds::TryPlay(AdsPage page, std::function<void()> reward) {
  // On this path the reward is dropped and page_ keeps its earlier value.
  if (!IsLoaded("")) {
    Open(ToastRequest{LanguageMgr::GetText("k_adsNotReady")});
    OrkMgr::Event_video_ads(page, "", AdsStatus::unloaded_ad, 0);
    return;
  }
  // Set before Show, as later stage reports carry no page and read it from here.
  page_ = page;
  base::LogInfo("ShowRewardAD");
  Show(std::move(reward), "");
}

void RewardedAds::Show(std::function<void()> reward, const std::string& pageName) {
  // Stored before the request, since the answer may arrive inside it.
  reward_ = std::move(reward);
  if (RewardsComeWithoutAds()) {
    OnRewardGet();
  } else {
    NativeBridge::Implementation().ShowRewardAd(pageName);
  }
}

void RewardedAds::OnStage(AdsStatus stage, const std::string& network) const {
  OrkMgr::Event_video_ads(page_, network, stage, 0);
}

void RewardedAds::OnComplete(const std::string& network, double revenue) const {
  OrkMgr::Event_video_ads(page_, network, AdsStatus::complete_ad, revenue);
  OrkMgr::Event_UserAdd(UserAdd::total_complete_ad, 1);
  OrkMgr::Event_UserSet(UserSet::last_complete_ad, NativeBridge::GetTimeStamp());
  OrkMgr::OnAttributionAdWatched();
}

void RewardedAds::OnRewardGet() {
  BeanPlayer& player = DataMgr::beanPlayer();
  // Counted for rewards without an ad too, as Show calls this method directly for them.
  player.SetTotalWeekWatchAdCount(player.TotalWeekWatchAdCount() + 1);
  player.SetTotalWatchAdCount(player.TotalWatchAdCount() + 1);
  DataMgr::UpdateTaskProgress(TaskType::WatchAd, 1);
  // Taken out first, as a reward may start another ad.
  if (const auto reward = std::exchange(reward_, nullptr)) reward();
  // The week's count fills the ad track, so it is stored with the ad.
  DataMgr::beanPlayer().Save();
  // Sent after the save, so listeners see the stored counts.
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::GetAdReward);
}

}  // namespace ladle::core
