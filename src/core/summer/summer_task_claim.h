// The claim of a summer task's current step.
#pragma once

#include <optional>
#include <vector>

#include "core/codes/task_type.h"
#include "core/numbers/long3.h"
#include "core/rewards/reward_slot.h"
#include "core/summer/bean_summer_task_mgr.h"

namespace ladle::core {

enum class SummerTaskTab { Daily = 0, Weekly = 1 };

// The record of that kind in the list as it stands now, or none once the lists were drawn again.
BeanWeekTask* FindSummerTask(SummerTaskTab list, TaskType kind);

struct SummerTaskStep {
  int target = 0;
  std::vector<RewardSlot> rewards;
};

// The record's current step: its target and rewards. None for a record of neither list.
std::optional<SummerTaskStep> CurrentSummerStep(SummerTaskTab list, const BeanWeekTask& task);

struct SummerTaskPay {
  RewardSlot reward;
  RewardGrant grant;
};

// Pays the step `groupId` of the kind's record once: only while it is the current step, undone and reached.
// The step is marked claimed and the tasks saved with the grant. None when nothing was paid.
std::optional<std::vector<SummerTaskPay>> ClaimSummerTaskStep(SummerTaskTab list, TaskType kind, int groupId,
                                                              const Long3& investorProfit);

}  // namespace ladle::core
