// What the player record does when a day ends.
#include "base/log.h"
#include "core/calendar/adventure_mgr.h"
#include "core/calendar/merchant_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/settings/game_setting.h"
#include "core/staff/helper_mgr.h"
#include "core/staff/special_workers.h"
#include "core/utils/time_utils.h"

namespace ladle::core {

using base::DateTime;

namespace {

constexpr int kDailyDealFirstLevel = 4;

}  // namespace

// Both the week test and the count of days read the old loginTime, so it may be replaced only
// after them. Saving the record is left to the callers.
void BeanPlayer::BeginDay(DateTime now) {
  // Also for a player who skipped the Monday, or whole weeks.
  if (Utils::IsOtherWeek(attr_.loginTime, now)) {
    attr_.totalWeekWatchAdCount = 0;
    weeklyReward_.state = 0;
  }
  // A record that has never begun a day counts 1, since the span from an empty date would be
  // meaningless.
  attr_.playGameDay += attr_.loginTime == DateTime() ? 1 : (now - attr_.loginTime).Days();
  attr_.loginTime = now;
  attr_.totalTodayWatchAdCount = 0;
  attr_.todaySpeedUpWatchCount = kDailySpeedUpAds;
  // Relies on Locked being the lowest state. Any opened deal becomes Due, which
  // BeanShop::ResetDailyPacks later turns into Handled.
  if (attr_.buyDailyDealState > DailyDealState::Locked) attr_.buyDailyDealState = DailyDealState::Due;
  freeBox_.adsFreeBoxTimes = kFreeBoxUntouched;
  freeBox_.isShowFb = true;
  ResetDailyRewards();
  CurrDayLikeOrderCount.Set(kDailyLikeOrders);
  MerchantMgr::InitNewDayData();
  HelperMgr::SetCurrDayGetInviteRewardCount(Settings().helperInviteRewardCount);
  TodayPackageAutoOpenCount.Set(0);
  TodayEventPackageAutoOpenCount.Set(0);
  SpecialWorkers::CurrDayInviteNpcCount.Set(0);
}

// At any hour of the 3rd, nextDay_ is 0:00 on the 4th. The week ends with Sunday.
void BeanPlayer::NoteMidnights(DateTime now) {
  nextDay_ = now.AddDays(1).Date();
  nextWeek_ = Utils::GetSelectDayTime(Utils::kSunday).AddDays(1);
}

// The end time is renewed whether or not the deal is being unlocked. Only a locked deal becomes
// Due, so a repeated call does not put packs already handled on sale again.
void BeanPlayer::InitDailyDealPackState(bool isUnlock) {
  if (DataMgr::TotalLevel() < kDailyDealFirstLevel) return;
  attr_.dailyDealTime = NativeBridge::Now().AddDays(1).Date();
  if (isUnlock && attr_.buyDailyDealState == DailyDealState::Locked)
    attr_.buyDailyDealState = DailyDealState::Due;
}

void BeanPlayer::CheckNetTimeIsNewDay() {
  const DateTime netTime = NativeBridge::NetTime();
  if (!Utils::IsLaterDay(attr_.loginNetTime, netTime)) return;

  base::LogInfo("<color=#ffff00>Is New Day!!!</color>");
  AdventureMgr::RefillFreeKeys();
  // Set before the notice goes out, so the day already counts as begun for listeners. Saving last
  // also stores what they change in this record.
  attr_.loginNetTime = netTime;
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::NewDay);
  Save();
}

// BeginDay moves loginTime, so further calls on the same day return false.
bool BeanPlayer::CheckNewDay() {
  const DateTime now = NativeBridge::Now();
  if (!Utils::IsLaterDay(attr_.loginTime, now)) return false;
  attr_.isNewDay = isAutoShowFurTicketPack = true;
  BeginDay(now);
  NoteMidnights(now);
  Save();
  return true;
}

// dtSignInTime is left as it is, which is why the notice repeats until a sign-in sets a later
// time.
void BeanPlayer::CheckSignInNewDay() {
  if (Utils::IsLaterDay(attr_.dtSignInTime, NativeBridge::Now())) {
    attr_.isSignInToDay = false;
    ChangeNotify::OnDataChangeHandle(ChangeNotifys::SignNewDay);
  }
  if (NativeBridge::IsSyncTime()) CheckNetTimeIsNewDay();
}

}  // namespace ladle::core
