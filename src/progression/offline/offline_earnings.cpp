/*
 * Keeps the time at which the player left and turns the gap until the return into gold. The save
 * functions write the leave time, OfferOfflineEarning measures from it and opens a window, and
 * OfflineReward computes the gold, pays it and starts a new absence. The leave time must stand
 * still while the earning window shows, so the three save functions do nothing then, and Collect
 * moves it instead.
 */
#include "progression/offline/offline_earnings.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_vault.h"
#include "core/requests/native_requests.h"
#include "core/requests/progression_requests.h"
#include "core/staff/helper_mgr.h"
#include "progression/staff/invite_rewards.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {
namespace {

using base::TimeSpan;
using core::DataMgr;

constexpr TimeSpan kShortestAbsence = TimeSpan::FromMinutes(5);
constexpr TimeSpan kInviteRewardAbsence = TimeSpan::FromMinutes(30);
constexpr double kIncomesPerMinute = 1.2;

base::DateTime LeaveTime() {
  return core::GameEventMgr::InEvent.Get() ? DataMgr::EventGameOfflineTime()
                                           : DataMgr::NormalGameOfflineTime();
}

base::DateTime StoreLeaveTime() {
  const base::DateTime now = core::NativeBridge::Now();
  if (core::GameEventMgr::InEvent.Get()) {
    DataMgr::SetEventGameOfflineTime(now);
  } else {
    DataMgr::SetNormalGameOfflineTime(now);
  }
  return now;
}

void LogLeaveTime(base::DateTime time) { base::LogInfo("Begin Offline Time:{}", time.ToString()); }

bool IsEarning() {
  return DataMgr::ActiveOfflineEarning() && DataMgr::HasChapter() && DataMgr::beanChapter().GetShopOpen() &&
         DataMgr::beanChapter().GetAllFoodIncome() > 0;
}

}  // namespace

void SaveOfflineTime() {
  if (!shell::IsShowed<core::OfflineEarningRequest>()) LogLeaveTime(StoreLeaveTime());
}

void SaveOfflineTimeOfEveryMode() {
  if (shell::IsShowed<core::OfflineEarningRequest>()) return;
  const base::DateTime now = core::NativeBridge::Now();
  DataMgr::SetNormalGameOfflineTime(now);
  DataMgr::SetEventGameOfflineTime(now);
  LogLeaveTime(now);
}

void KeepOfflineTime() {
  if (!shell::IsShowed<core::OfflineEarningRequest>()) StoreLeaveTime();
}

void OfferOfflineEarning(bool isOnFocus) {
  if (shell::IsShowed<core::ChooseSaveRequest>()) return;
  const TimeSpan away = core::NativeBridge::Now() - LeaveTime();
  if (IsEarning() && away >= kShortestAbsence) {
    // The flag is true when a floor has just started, which lets the window's WindowHided go on to
    // the pack.
    core::Open(core::OfflineEarningRequest{away, !isOnFocus});
  } else if (InviteRewards::IsWaiting() && !shell::IsShowed<core::InviteRewardRequest>()) {
    // A showing that a crash cut short comes back until it is closed.
    core::Open(core::InviteRewardRequest{!isOnFocus});
  }
}

OfflineReward::OfflineReward(TimeSpan away)
    : time_(std::min(away, TimeSpan::FromMinutes(DataMgr::GetOfflineTimeLimit()))), isDue_(true) {
  // Whole minutes count. With an income of 10 and a factor of 1, an absence of 75.9 minutes earns
  // 10 * 75 * 1.2 = 900.
  gold_ = DataMgr::beanChapter().GetAllFoodIncome() * static_cast<int>(time_.TotalMinutes()) *
          kIncomesPerMinute * DataMgr::beanVault().GetVaultFactor(core::VaultGroup::OfflineEarning);
  if (gold_.y == 0) gold_ = core::Long3(gold_.x.Round(), 0);
}

bool OfflineReward::Collect(int rewardMult) {
  // exchange clears isDue_ as it reads it, so a second call pays nothing. A default-made reward is
  // not due either.
  if (!std::exchange(isDue_, false)) return false;
  DataMgr::SetPlayerGold(DataMgr::PlayerGold() + gold_ * rewardMult);
  // Stores the time directly, because SaveOfflineTime would skip it if the window still counted as
  // shown.
  LogLeaveTime(StoreLeaveTime());
  // The leave time is stored at once, so a crash must not lose the gold that it stands for.
  DataMgr::beanChapter().Save();
  return true;
}

bool TakeInviteReward(TimeSpan away) {
  // A waiting showing is offered again at once, without spending another of the day's count.
  if (InviteRewards::IsWaiting()) return true;
  const int left = core::HelperMgr::CurrDayGetInviteRewardCount();
  // With 2 left and the guide flag at 1, an absence of 30 minutes passes and leaves 1, while 29
  // minutes return false and leave 2.
  if (core::guide::GuideHelper.Get() != 1 || left <= 0 || away < kInviteRewardAbsence) return false;
  // The rows are stored in the frame that spends the count.
  core::HelperMgr::SetCurrDayGetInviteRewardCount(left - 1);
  InviteRewards().Draw();
  return true;
}

}  // namespace ladle::progression
