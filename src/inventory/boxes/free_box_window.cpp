/*
 * Offers the free box through one of two buttons, chosen by whether the box is still untouched.
 * Both lead to one handler, which tests that again at the click: an untouched box is claimed at
 * once, otherwise an ad is tried first.
 */
#include "inventory/boxes/free_box_window.h"

#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_player.h"
#include "core/records/player_attr.h"

namespace ladle::inventory {
namespace {

bool IsFreeToday() { return core::DataMgr::beanPlayer().AdsFreeBoxTimes() == core::kFreeBoxUntouched; }

}  // namespace

void FreeBoxWindow::Initialized() {
  OnClick("btFree", &FreeBoxWindow::Click_AdsClaim);
  OnClick("btAdsFree", &FreeBoxWindow::Click_AdsClaim);
  OnClick("btFreeBoxHelp", [] { core::Open(core::FreeBoxHelpRequest{}); });
}

void FreeBoxWindow::OnShowSetData(const Request& /*request*/) {
  const bool isFree = IsFreeToday();
  SetShown("btFree", isFree);
  SetShown("btAdsFree", !isFree);
  if (isFree) core::NativeBridge::EventShowAdsButton(core::AdsPage::free_box);
}

void FreeBoxWindow::Click_AdsClaim() {
  if (IsFreeToday()) {
    GetReward(/*isFree=*/true);
    return;
  }
  // The ad can outlast the window, so the callback holds a handle and claims only if the window
  // still exists.
  core::NativeBridge::TryPlayRewardAd(core::AdsPage::free_box, [self = engine::Handle<FreeBoxWindow>(this)] {
    if (self) self->GetReward(/*isFree=*/false);
  });
}

void FreeBoxWindow::GetReward(bool isFree) {
  // A claim that fails leaves the window open.
  if (core::DataMgr::ClickAdsFreeBox(isFree)) CloseWindow();
}

}  // namespace ladle::inventory
