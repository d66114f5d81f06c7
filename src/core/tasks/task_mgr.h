// The daily and the weekly task list. Each starts with a header task, which counts the claims of the others.
#pragma once

#include <vector>

#include "base/signal.h"
#include "core/tables/rows/task_rows.h"
#include "core/tasks/bean_task.h"

namespace ladle::core {

class TaskMgr {
 public:
  // Reads the tables and the lists, and renews them as `CheckNewDay` does.
  static void Load();
  static void SaveTaskBean();
  // On the first start or check of a new day the daily list is drawn anew, and the weekly one too when the
  // last was drawn in another week. Both are then stored. True if it drew.
  static bool CheckNewDay();

  // The game reports progress through `DataMgr::UpdateTaskProgress`. Nothing advances until the task window
  // has been opened once. `isEqual` sets the progress instead of adding to it.
  static void UpdateTask(TaskType taskType, int value, TaskList list, bool isEqual, bool isSave);
  static void UpdateTaskProgress();
  static base::Signal<>& upDataHud();

  // A new draw replaces the records, so remember a task by its id.
  static std::vector<BeanTask>& dailyTaskBeans();
  static std::vector<BeanTask>& weeklyTaskBeans();
  static const GameDatas::DailyTask* GetDailyTask(int taskId);
  static const GameDatas::WeeklyTask* GetWeeklyTask(int taskId);
  // How many tasks were claimed, the header aside.
  static int GetDailyTaskFinishCount();
  static int GetWeeklyTaskFinishCount();

  // These draw a list anew, and do not save it.
  static void InitDailyBean();
  static void InitWeeklyBean();
  static void DebugResetTaskBean();
};

}  // namespace ladle::core
