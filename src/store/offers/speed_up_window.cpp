/*
 * Offers a reward ad and, once it pays out, stores the speed-up, announces it and closes the
 * window. The claim stands apart from the window, so it needs nothing that closing could take
 * away.
 */
#include "store/offers/speed_up_window.h"

#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "floor/map/map_mgr.h"
#include "floor/visitors/robot_ctr.h"

namespace ladle::store {
namespace {

constexpr auto kSpeedUpLength = base::TimeSpan::FromMinutes(1);

// Stored before anything shows it, so that a crash cannot take it back.
void ClaimSpeedUp() {
  core::BeanPlayer& player = core::DataMgr::beanPlayer();
  player.SetTodaySpeedUpWatchCount(player.TodaySpeedUpWatchCount() - 1);
  // Counted from now, not added to what is left: a claim with 40 seconds still running gives 60,
  // not 100.
  player.SetDtSpeedUpTime(core::NativeBridge::Now() + kSpeedUpLength);
  player.Save();
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::SpeedUp);
}

}  // namespace

void SpeedUpWindow::Initialized() { OnClick("btClaim", &SpeedUpWindow::Click_Claim); }

void SpeedUpWindow::OnShowSetData(const Request&) {
  core::NativeBridge::EventShowAdsButton(core::AdsPage::speed_up);
}

void SpeedUpWindow::Click_Claim() {
  core::NativeBridge::TryPlayRewardAd(core::AdsPage::speed_up,
                                      [handle = engine::Handle<SpeedUpWindow>(this)] {
                                        // Outside the check of the handle, so the reward is given
                                        // even if the window has gone meanwhile.
                                        ClaimSpeedUp();
                                        if (handle) handle->CloseWindow();
                                      });
}

// The robot stays while the speed-up runs; otherwise it walks off.
void SpeedUpWindow::WindowHided() {
  // Reached however the window was closed, with or without a claim; there may be no map or no
  // robot by then.
  if (const auto map = floor::MapMgr::Instance(); map && map->robotCtr()) map->robotCtr()->Leave();
}

}  // namespace ladle::store
