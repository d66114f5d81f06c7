/*
 * Shows the investor's offer and pays it once a rewarded ad has been watched. Opening builds an
 * InvestorGift from the request; that gift decides which currency is shown, which ad placement is
 * used and what is paid. The claim button starts the ad, whose callback pays, plays the feedback
 * and closes the window.
 */
#include "progression/boosts/lnvestor_window.h"

#include "base/format.h"
#include "core/analytics/attribution.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/numbers/device_format.h"
#include "core/records/bean_vault.h"
#include "floor/map/map_mgr.h"
#include "floor/visitors/lnvestor_ctr.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"

namespace ladle::progression {
namespace {

// The gold moves up to make room for the vault's badge.
constexpr float kGoldYCenter = 11;
constexpr float kGoldYTop = 42;

// Null when there is no map, so callers test the result before using it.
floor::LnvestorCtr* Investor() {
  const auto map = floor::MapMgr::Instance();
  return map ? map->lnvestorCtr() : nullptr;
}

}  // namespace

void LnvestorWindow::OnShowSetData(const Request& request) {
  gift_ = InvestorGift(request);
  core::NativeBridge::EventShowAdsButton(gift_.Placement());
  SetText("tRewardNum", request.gold.ToDisplayString());
  SetText("tRewardNum2", std::to_string(request.gems));
  SetShown("viewCoin", !gift_.IsGems());
  SetShown("viewGem", gift_.IsGems());

  const float bonus = core::DataMgr::beanVault().GetVaultVal(core::VaultGroup::InvestorGold);
  SetShown("viewEarningAdd", bonus > 0);
  SetText("tEarningAddValue", core::InDeviceFormat(base::Format("x{0}", bonus)));
  // A bonus above zero shows the badge, so the gold goes to 42; without one it stays at 11.
  Find("viewEarning").SetAnchoredPosition({0, bonus > 0 ? kGoldYTop : kGoldYCenter});
}

void LnvestorWindow::WindowHided() {
  if (floor::LnvestorCtr* investor = Investor()) investor->Leave();
}

void LnvestorWindow::Click_Claim() {
  using core::Attribution;
  const bool isGems = gift_.IsGems();
  // Two attribution events go out for each click, before the ad is requested, so they count clicks
  // and not ads watched.
  core::OrkMgr::OnAttributionEvent(isGems ? Attribution::Event_1_gems_click_ad
                                          : Attribution::Event_1_coins_click_ad);
  core::OrkMgr::OnAttributionEvent(isGems ? Attribution::Event_2_gems_click_ad
                                          : Attribution::Event_2_coins_click_ad);
  // The ad may end after the window is gone, so the callback holds a handle and tests it.
  core::NativeBridge::TryPlayRewardAd(gift_.Placement(), [self = engine::Handle<LnvestorWindow>(this)] {
    if (self) self->OnAdWatched();
  });
}

void LnvestorWindow::OnAdWatched() {
  // Claim returns false for a gift already paid, which keeps a second callback from repeating the
  // effects.
  if (!gift_.Claim()) return;
  shell::UIFlyMgr::CreatFlyRes(gift_.IsGems() ? shell::ResType::Gem : shell::ResType::Gold);
  shell::AudioMgr::PlaySound(gift_.IsGems() ? shell::SoundName::GetGems : shell::SoundName::GetCoins2);
  CloseWindow();
  if (floor::LnvestorCtr* investor = Investor()) investor->Disable();
}

}  // namespace ladle::progression
