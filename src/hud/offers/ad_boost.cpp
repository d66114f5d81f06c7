/*
 * Lengthens the income boost in return for a watched ad. WatchAdForBoost records the click and
 * passes a completion callback to the native layer; that callback moves the stored end time, which
 * AdBoostTimeLeft measures against the present.
 */
#include "hud/offers/ad_boost.h"

#include <algorithm>

#include "base/log.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_player.h"

namespace ladle::hud {
namespace {

void CallBackAdBoost(base::DateTime askedAt) {
  core::BeanPlayer& player = core::DataMgr::beanPlayer();
  const base::DateTime now = core::NativeBridge::Now();
  const double minutes = (now - askedAt).TotalMinutes() + core::DataMgr::GetBoostTime();
  // Time is added to the later of now and the stored end. If the ad took 1 minute and a boost is
  // worth 30, then 10 minutes still running become 41, while a lapsed boost becomes 31.
  player.SetAdsBoostTimeLeft(std::max(now, player.AdsBoostTimeLeft()).AddMinutes(minutes));
}

}  // namespace

base::TimeSpan AdBoostTimeLeft() {
  return core::DataMgr::beanPlayer().AdsBoostTimeLeft() - core::NativeBridge::Now();
}

void WatchAdForBoost(std::function<void()> granted) {
  core::guide::GuideAdBoost.Set(1);
  core::OrkMgr::OnAttributionEvent(core::Attribution::Event_1_doubleprofit_click_ad);
  core::OrkMgr::OnAttributionEvent(core::Attribution::Event_2_doubleprofit_click_ad);
  core::NativeBridge::TryPlayRewardAd(core::AdsPage::double_income,
                                      [askedAt = core::NativeBridge::Now(), granted = std::move(granted)] {
                                        base::LogInfo("Ads Complete!!!");
                                        CallBackAdBoost(askedAt);
                                        // Runs after the new end is stored, so it can already read
                                        // it. It must hold a callable, as an empty std::function
                                        // throws when called.
                                        granted();
                                      });
}

}  // namespace ladle::hud
