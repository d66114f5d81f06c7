// The tasks of the mid-week challenge: one of every kind in the table.
#pragma once

#include <optional>
#include <vector>

#include "base/signal.h"
#include "core/codes/challenge_reward.h"
#include "core/numbers/long3.h"
#include "core/records/bean_equip.h"
#include "core/tables/rows/task_rows.h"
#include "core/tasks/bean_task.h"

namespace ladle::core {

// What a claim brought, for the window to show.
struct ChallengeClaim {
  ChallengeReward type{};
  int value = 0;
  Long3 gold;      // for a reward in gold
  EquipItem item;  // for one of equipment
};

class ChallengeEventMgr {
 public:
  static void Load();
  static void SaveTaskBean();
  // Draws a new list and saves it.
  static void InitChallengeTaskBean();

  // Counts only on the challenge days, by the server's clock, and outside adventures and the summer event.
  static void UpdateChallengeTask(TaskType taskType, int value, bool isEqual, bool isSave);
  static void UpdateTaskProgress();
  static base::Signal<>& upDataHud();

  // A new draw replaces the records, so remember a task by its id.
  static std::vector<BeanTask>& challengeTaskBeans();
  static BeanTask* GetChallengeTaskBean(int taskId);
  static const GameDatas::ChallengeTask* GetChallengeTask(int taskId);
  // How many tasks were claimed.
  static int GetChallengeTaskFinishCount();
  // Whether a task waits to be claimed.
  static bool FinishChallengeTask();
  static bool CanShowRedDot() { return FinishChallengeTask(); }

  // Grants a completed task's reward and marks it claimed; nothing for a task that is not waiting. Of the
  // boxes it grants, one is opened at once where there is a window to open it in.
  static std::optional<ChallengeClaim> Claim(int taskId);
};

}  // namespace ladle::core
