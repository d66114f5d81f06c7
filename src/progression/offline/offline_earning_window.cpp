/*
 * Shows the capped time away and the gold it earned, and pays that gold once. OnShowSetData turns
 * the request into reward_, which RefreshHud draws and GetReward collects. The collect button and
 * the back key pay it once over, a rewarded ad pays kAdRewardMult times. When the window is
 * hidden, WindowHided may open the invite reward or the pack window next.
 */
#include "progression/offline/offline_earning_window.h"

#include "base/format.h"
#include "core/analytics/attribution.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/numbers/device_format.h"
#include "core/records/bean_vault.h"
#include "engine/ui/slider.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/windows/back_key.h"

namespace ladle::progression {
namespace {

constexpr int kAdRewardMult = 2;

std::string TimeAwayText(base::TimeSpan away, float limitMinutes) {
  const float limitHours = limitMinutes / 60;
  // Below one hour the time is in minutes and only the limit in hours: 45 minutes of a 120-minute
  // limit give "45m/2h", while 75 minutes give "1.25h/2h".
  if (away.TotalHours() < 1) return base::Format("{0}m/{1}h", away.Minutes(), limitHours);
  return base::Format("{0:0.##}h/{1:0.##}h", away.TotalHours(), limitHours);
}

}  // namespace

void OfflineEarningWindow::Initialized() {
  OnClick("btCollect", [this] { GetReward(1); });
  OnClick("btCollectAd", &OfflineEarningWindow::Click_GetEarningByAd);
}

void OfflineEarningWindow::OnShowSetData(const Request& request) {
  reward_ = OfflineReward(request.away);
  // The back key pays too, as closing without GetReward would leave the gold uncollected.
  shell::BackKey::AddOpenWindow(GetNode(), [this] { GetReward(1); });
}

void OfflineEarningWindow::RefreshHud() {
  const float limit = core::DataMgr::GetOfflineTimeLimit();
  // The reward's time is capped at this same limit, so 75 of 120 minutes set the slider to 0.625
  // and a longer absence sets it to 1.
  Find<engine::Slider>("iOfflineTimeProgress")
      .SetValue(static_cast<float>(reward_.Time().TotalMinutes()) / limit);
  SetText("tOfflineTime", core::InDeviceFormat(TimeAwayText(reward_.Time(), limit)));
  SetText("tEarning", reward_.Gold().ToDisplayString());

  const auto showBadge = [this](std::string_view badge, std::string_view label, core::VaultGroup skill) {
    const float value = core::DataMgr::beanVault().GetVaultVal(skill);
    SetShown(badge, value > 0);
    SetText(label, core::InDeviceFormat(base::Format("x{0:0.#}", value)));
  };
  showBadge("imgEarningMul", "tEarningVal", core::VaultGroup::OfflineEarning);
  showBadge("imgTimeMul", "tTimeVal", core::VaultGroup::OfflineTime);
}

void OfflineEarningWindow::WindowShowed() {
  core::NativeBridge::EventShowAdsButton(core::AdsPage::offline_double);
}

void OfflineEarningWindow::WindowHided() {
  const bool closeShowPack = GetRequest().closeShowPack;
  // The invite reward goes first and carries closeShowPack along, so the pack is not opened beside
  // it.
  if (TakeInviteReward(reward_.Time())) {
    core::Open(core::InviteRewardRequest{closeShowPack});
  } else if (closeShowPack) {
    core::Open(core::AutoShowPackRequest{});
  }
}

void OfflineEarningWindow::Click_GetEarningByAd() {
  core::OrkMgr::OnAttributionEvent(core::Attribution::Event_1_offline_click_ad);
  core::OrkMgr::OnAttributionEvent(core::Attribution::Event_2_offline_click_ad);
  // The ad may finish after the window is gone; the handle then tests false and GetReward is not
  // called.
  core::NativeBridge::TryPlayRewardAd(core::AdsPage::offline_double,
                                      [self = engine::Handle<OfflineEarningWindow>(this)] {
                                        if (self) self->GetReward(kAdRewardMult);
                                      });
}

void OfflineEarningWindow::GetReward(int rewardMult) {
  CloseWindow();
  // Collect is false on a second call, so a double tap neither pays nor plays the effect again.
  if (reward_.Collect(rewardMult)) shell::UIFlyMgr::CreatFlyRes(shell::ResType::Gold);
}

}  // namespace ladle::progression
