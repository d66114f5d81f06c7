/*
 * Picks the paid offer that is due and opens its window. AutoShowPack chooses by game mode between
 * PopUpPackage, which follows the ranking of CheckPackageIndex, and PopUpEventOffer, which follows
 * CurrentEventOffer. The two keep separate daily counts, but share the isShowPack switch that
 * AutoShowPack tests first.
 */
#include "hud/offers/offers.h"

#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "core/requests/event_requests.h"
#include "core/requests/floor_requests.h"
#include "core/requests/progression_requests.h"
#include "core/requests/store_requests.h"
#include "core/summer/bean_summer_pass_mgr.h"
#include "shell/windows/base_window.h"

namespace ladle::hud {
namespace {

using core::BeanPlayer;
using core::DataMgr;
using core::GameMode;

constexpr int kPopUpsADay = 3;

struct PopUpState {
  bool isShowPack = true;
};

bool InEventRestaurant() {
  return DataMgr::gameMode() == GameMode::Event || DataMgr::gameMode() == GameMode::Summer;
}

bool OpenPackage(PackageIndex package) {
  switch (package) {
    case PackageIndex::Starter:
      return core::Open(core::StarterPackageRequest{.isAutoShow = true});
    case PackageIndex::NoAds:
      // Set before the window is asked for, so the icon's flag stays on even if the window does
      // not open.
      core::ShowNoAdsIcon.Set(true);
      return core::Open(core::NoadsPackageRequest{});
    case PackageIndex::Advanced:
      return core::Open(core::AdvancedPackageRequest{});
    case PackageIndex::Supreme:
      return core::Open(core::SupremePackageRequest{});
    case PackageIndex::DailyOffer:
      return core::Open(core::DailyOfferRequest{});
    case PackageIndex::None:
      break;
  }
  return false;
}

void PopUpPackage() {
  const int shownToday = BeanPlayer::TodayPackageAutoOpenCount.Get();
  // The count goes 0, 1, 2: the third pass stores 3, and the next call stops here.
  if (shownToday >= kPopUpsADay) return;
  if (DataMgr::beanPlayer().BuyDailyDealState() == core::DailyDealState::Locked) return;
  const PackageIndex package = CheckPackageIndex();
  if (package != PackageIndex::None) {
    // A window that did not open uses up neither the day's count nor the switch, so a later call
    // may try again.
    if (!OpenPackage(package)) return;
    engine::Service<PopUpState>().isShowPack = false;
  }
  BeanPlayer::TodayPackageAutoOpenCount.Set(shownToday + 1);
}

void PopUpEventOffer() {
  const int shownToday = BeanPlayer::TodayEventPackageAutoOpenCount.Get();
  if (shownToday >= kPopUpsADay) return;
  // Counted before the shop and the offer are looked at, so a pass that opens nothing counts too.
  BeanPlayer::TodayEventPackageAutoOpenCount.Set(shownToday + 1);
  if (!DataMgr::beanChapter().GetShopOpen()) return;
  if (CurrentEventOffer() == EventOffer::Small) core::Open(core::EventOfferRequest{});
  if (CurrentEventOffer() == EventOffer::Big) core::Open(core::BigEventOfferRequest{});
}

}  // namespace

PackageIndex CheckPackageIndex() {
  const BeanPlayer& player = DataMgr::beanPlayer();
  // The starter pack also has an end time. Once that has passed, the ranking moves on as if the
  // pack had been bought.
  if (!DataMgr::IsPurchaseBuy(kStarterPack) && DataMgr::dtNoobPackEndTime() > core::NativeBridge::Now()) {
    return PackageIndex::Starter;
  }
  // Either sign of being rid of ads, the player's flag or the purchase, is enough to skip this
  // pack.
  if (!player.IsNoAds() && !DataMgr::IsPurchaseBuy(kNoAdsPack)) return PackageIndex::NoAds;
  if (!DataMgr::IsPurchaseBuy(kAdvancedPack)) return PackageIndex::Advanced;
  if (!DataMgr::IsPurchaseBuy(kSupremePack)) return PackageIndex::Supreme;
  // Reached only when none of the packs above is left to offer; the daily deal then has to be due.
  return player.BuyDailyDealState() == core::DailyDealState::Due ? PackageIndex::DailyOffer
                                                                 : PackageIndex::None;
}

EventOffer CurrentEventOffer() {
  if (!InEventRestaurant()) return EventOffer::None;
  // With neither offer bought this gives Small, with only the small one bought Big, and with both
  // bought None.
  if (!core::GameEventMgr::BuyEventOfferState.Get()) return EventOffer::Small;
  return core::GameEventMgr::BuyBigEventOfferState.Get() ? EventOffer::None : EventOffer::Big;
}

void AutoShowPack() {
  // Nothing pops up over the offline earnings, and no count is spent meanwhile.
  if (shell::IsShowed<core::OfflineEarningRequest>() || !engine::Service<PopUpState>().isShowPack) return;
  if (InEventRestaurant()) {
    PopUpEventOffer();
  } else if (DataMgr::gameMode() == GameMode::Normal) {
    PopUpPackage();
    // Asked for whatever PopUpPackage did, so also when the day's count is used up.
    if (core::BeanSummerPassMgr::HasEndReward()) core::Open(core::SummerPassEndRewardRequest{});
  }
}

}  // namespace ladle::hud
