// The invitation of the special workers: free the first time, then for an ad, a few times a day.
#pragma once

#include "base/date_time.h"
#include "engine/prefs/pref.h"

namespace ladle::core {

enum class WorkerState {
  NeverInvited = -1,
  Idle = 0,
  Working = 1,
  UsedUp = 2,  // for today
};

class SpecialWorkers {
 public:
  // The paid invitations of today.
  static inline const engine::IntPref CurrDayInviteNpcCount{"CurrDayInviteNpcCount", 0};

  static WorkerState SpecialWorkerState();
  static void SetSpecialWorkerState(WorkerState state);
  static base::DateTime dtWorkEndTime();

  // In seconds. The vault lengthens only paid invitations.
  static float GetSpecialWorkerActiavteTime(bool isFree);
  // The free invitation is the first; a paid one needs the workers idle and one of today's left. False
  // changes nothing.
  static bool ActivateWorker(bool isFree);
  // Ends the work when its time is up, and opens invitations again on a new day.
  static void CheckTime();
  // The share of the working period that is left, from 1 down to 0.
  static float ShareLeft();
};

}  // namespace ladle::core
