/*
 * Draws the ad track and passes its taps to the core rules, which decide what can be watched or
 * claimed. RefreshHud redraws rows, sliders and the weekly reward from the player's record and
 * ends in RefreshTime, which the game's refresh signal also runs while the window is shown.
 * RefreshTime calls back into RefreshHud when the day has changed, so the two share drawnNextDay_
 * to tell a new day from one already drawn.
 */
#include "inventory/rewards/ads_free_reward_window.h"

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/numbers/device_format.h"
#include "core/records/bean_player.h"
#include "core/tables/data_advert.h"
#include "core/utils/time_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "floor/map/game_mgr.h"

namespace ladle::inventory {
namespace {

// A whole of zero or less gives 0 instead of a division by zero. The result isn't capped: 2 of 5
// gives 0.4, and 6 of 5 gives 1.2.
float Share(int count, int whole) {
  return whole > 0 ? static_cast<float>(count) / static_cast<float>(whole) : 0;
}

}  // namespace

void AdsFreeRewardWindow::Initialized() {
  // The rows are held as handles and tested before use in RefreshHud. Each gets a callback, so
  // that a claimed milestone redraws the whole window and not just its own row.
  for (ItemAdsRewardCtr* row : GetNode().GetAll<ItemAdsRewardCtr>()) {
    row->SetData();
    row->SetClaimed([this] { RefreshHud(); });
    itemAdsRewardCtrs_.emplace_back(row);
  }
  OnClick("btWatchAds", &AdsFreeRewardWindow::Click_WatchAds);
  OnClick("btClaimWeeklyReward", &AdsFreeRewardWindow::Click_GetWeeklyReward);
}

void AdsFreeRewardWindow::OnShowSetData(const Request& /*request*/) {
  // The subscription lives in tick_, which WindowHided empties, so the countdowns stop with the
  // window.
  tick_ = floor::GameMgr::refreshHandle().Connect([this] { RefreshTime(); });
}

bool AdsFreeRewardWindow::CanShowRedDot() const {
  // Read from the table, so that it answers before the window has first been opened.
  const int count = static_cast<int>(core::DataMgr::dataAdvert().AdsDailyRewards().size());
  for (int index = 0; index < count; ++index) {
    if (core::CanClaimAdsMilestone(index)) return true;
  }
  return false;
}

void AdsFreeRewardWindow::RefreshHud() {
  const core::BeanPlayer& player = core::DataMgr::beanPlayer();
  // Must be stored before RefreshTime runs at the end. Otherwise RefreshTime would still see a new
  // day and call RefreshHud again, without end.
  drawnNextDay_ = player.dtNextDay();
  const core::DataAdvert& advert = core::DataMgr::dataAdvert();
  for (const auto& row : itemAdsRewardCtrs_) {
    if (row) row->UpdateHud();
  }
  const int today = player.TotalTodayWatchAdCount();
  Find<engine::Slider>("iDailyProgress").SetValue(Share(today, advert.GetDailyAdsCountMax()));
  const int week = core::WeeklyAdsShown();
  const int need = advert.GetWeeklyAdsCountMax();
  Find<engine::Slider>("iWeeklyProgress").SetValue(Share(week, need));
  SetText("tWeeklyProgress", core::InDeviceFormat(base::Format("{0}/{1}", week, need)));

  const bool weeklyClaimed = core::DataMgr::beanPlayer().GetAdsWeeklyRewardBean().state != 0;
  SetShown("btClaimWeeklyReward", !weeklyClaimed);
  Find<engine::Button>("btClaimWeeklyReward").SetInteractable(core::CanClaimWeeklyAdsReward());
  SetShown("goWeeklyRewardDone", weeklyClaimed);
  SetText("tAdsCount", core::InDeviceFormat(base::Format("({0}/{1})", today, core::kTrackAdsPerDay)));
  RefreshTime();
}

void AdsFreeRewardWindow::RefreshTime() {
  const base::DateTime now = core::NativeBridge::Now();
  const core::BeanPlayer& player = core::DataMgr::beanPlayer();
  // The date of the next day moves on when a day ends. The full redraw calls RefreshTime itself,
  // hence the return here.
  if (player.dtNextDay() != drawnNextDay_) {
    RefreshHud();
    return;
  }
  SetText("tDailyTime/tTime", core::Utils::GetFormatTime(player.dtNextDay() - now));
  SetText("tWeeklyTime/tTime", core::Utils::GetFormatTime(player.dtNextWeek() - now));
  const base::TimeSpan wait = core::TrackAdCooldownLeft();
  const bool adsLeft = player.TotalTodayWatchAdCount() < core::kTrackAdsPerDay;
  const bool waiting = wait.TotalSeconds() > 0;
  // The countdown is hidden once the day's ads are used up, even if a wait is still running, since
  // its end would not free the button.
  SetShown("tCd", waiting && adsLeft);
  if (waiting) SetText("tCd/tTime", core::Utils::GetFormatTime(wait));
  Find<engine::Button>("btWatchAds").SetInteractable(!waiting && adsLeft);
}

void AdsFreeRewardWindow::Click_WatchAds() {
  // The ad's end is reported through a callback, by which time the window may be gone, so a handle
  // is captured and tested.
  core::WatchTrackAd([self = engine::Handle<AdsFreeRewardWindow>(this)] {
    if (self) self->RefreshHud();
  });
}

void AdsFreeRewardWindow::Click_GetWeeklyReward() {
  if (core::ClaimWeeklyAdsReward()) RefreshHud();
}

}  // namespace ladle::inventory
