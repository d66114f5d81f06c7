// The tasks of the mid-week challenge: one of every kind in the table.
#pragma once

#include <optional>
#include <vector>

#include "base/signal.h"
#include "core/rewards/task_claim.h"
#include "core/tables/rows/task_rows.h"
#include "core/tasks/bean_task.h"

namespace ladle::core {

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

  // Grants a completed task's reward, by the task rows' codes, and marks it claimed; nothing for a task that
  // is not waiting. Of the boxes it grants, one is opened at once where there is a window to open it in.
  static std::optional<TaskClaim> Claim(int taskId);
};

}  // namespace ladle::core
