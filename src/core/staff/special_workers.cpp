/*
 * Keeps the workers' state, their end time and the day's paid count in preferences, so all three
 * survive a restart. ActivateWorker starts a period and CheckTime closes it, choosing between Idle
 * and UsedUp by the paid count. The state does not change by itself when the time runs out, so
 * CheckTime has to be called for the workers to become available again.
 */
#include "core/staff/special_workers.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_vault.h"
#include "core/settings/game_setting.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

const engine::IntPref StoredWorkerState{"SpecialWorkerState", static_cast<int>(WorkerState::NeverInvited)};
const engine::DateTimePref WorkEndTime{"dtWorkEndTime"};

// Lives in memory; 0 means that no period has begun in this run.
struct WorkingPeriod {
  float seconds = 0;
};

}  // namespace

WorkerState SpecialWorkers::SpecialWorkerState() { return static_cast<WorkerState>(StoredWorkerState.Get()); }

void SpecialWorkers::SetSpecialWorkerState(WorkerState state) {
  StoredWorkerState.Set(static_cast<int>(state));
}

base::DateTime SpecialWorkers::dtWorkEndTime() { return WorkEndTime.Get(); }

float SpecialWorkers::GetSpecialWorkerActiavteTime(bool isFree) {
  const float factor = isFree ? 1 : DataMgr::beanVault().GetVaultFactor(VaultGroup::AdBoostTime);
  return static_cast<float>(Settings().specialWorkerActivateTime) * factor;
}

bool SpecialWorkers::ActivateWorker(bool isFree) {
  const WorkerState state = SpecialWorkerState();
  // The free invitation leaves NeverInvited, and CheckTime does not lead back there, so it is not
  // offered a second time.
  const bool canInvite =
      isFree ? state == WorkerState::NeverInvited
             : state == WorkerState::Idle && CurrDayInviteNpcCount.Get() < Settings().inviteNpcCountMax;
  if (!canInvite) return false;
  const float seconds = GetSpecialWorkerActiavteTime(isFree);
  engine::Service<WorkingPeriod>().seconds = seconds;
  WorkEndTime.Set(NativeBridge::Now().AddSeconds(seconds));
  if (!isFree) CurrDayInviteNpcCount.Set(CurrDayInviteNpcCount.Get() + 1);
  SetSpecialWorkerState(WorkerState::Working);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::HireSpecialWorker);
  return true;
}

void SpecialWorkers::CheckTime() {
  const WorkerState state = SpecialWorkerState();
  // NeverInvited has to stay as it is, or the free invitation would be lost.
  if (state == WorkerState::NeverInvited || state == WorkerState::Idle) return;
  if (state == WorkerState::Working && NativeBridge::Now() < dtWorkEndTime()) return;
  // With a limit of 3, the end of the third paid period gives UsedUp. That turns to Idle at the
  // first check that finds the count below the limit again.
  const bool canInvite = CurrDayInviteNpcCount.Get() < Settings().inviteNpcCountMax;
  const WorkerState next = canInvite ? WorkerState::Idle : WorkerState::UsedUp;
  if (next != state) SetSpecialWorkerState(next);
}

float SpecialWorkers::ShareLeft() {
  // The length of a period that began in an earlier run is not stored. Only a paid one was counted.
  const float started = engine::Service<WorkingPeriod>().seconds;
  const bool wasFree = CurrDayInviteNpcCount.Get() == 0;
  const double length = started > 0 ? started : GetSpecialWorkerActiavteTime(wasFree);
  const double left = (dtWorkEndTime() - NativeBridge::Now()).TotalSeconds();
  // With 30 of 120 seconds left the share is 0.25. The clamp covers an end time already past or
  // further off than the length, and a length of 0 gives 0 instead of a division by zero.
  return length > 0 ? static_cast<float>(std::clamp(left / length, 0.0, 1.0)) : 0;
}

}  // namespace ladle::core
