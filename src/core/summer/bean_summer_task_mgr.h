// The summer event's own tasks: a few "daily" ones, drawn once an event, and a chain of steps for each kind.
// They advance, and are saved, only in the summer restaurant.
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "core/tables/rows/task_rows.h"

namespace ladle::core {

// A chain, or a daily task as a chain of one step. Every step's target is a threshold of the one value.
struct BeanWeekTask {
  std::vector<int> groupIds;
  TaskType taskType{};
  int value = 0;
  int progress = 0;  // the steps that were claimed

  bool IsDone() const { return progress >= static_cast<int>(groupIds.size()); }
  bool IsCanGet(int needValue) const { return value >= needValue; }
  // The id of the current step; of the last once all are claimed.
  int CurrentGroupId() const { return IsDone() ? groupIds.back() : groupIds[progress]; }

  bool operator==(const BeanWeekTask&) const = default;
};
BOOST_DESCRIBE_STRUCT(BeanWeekTask, (), (groupIds, taskType, value, progress))

class BeanSummerTaskMgr {
 public:
  static void LoadData();
  static void LoadBean();
  static void SaveTask();
  // Makes fresh lists and deletes the stored ones.
  static void ClearData();

  static void UpdateTask(TaskType taskType, int value, bool isEqual, bool isSave);

  static std::vector<BeanWeekTask>& dailyTaskBeans();
  static std::vector<BeanWeekTask>& weeklyTaskBeans();
  static const GameDatas::SummerTaskDaily* GetDailyTask(int groupId);
  static const GameDatas::SummerTaskWeek* GetWeeklyTask(int groupId);
  // The row of the record's current step.
  static const GameDatas::SummerTaskDaily* GetDailyTask(const BeanWeekTask& task);
  static const GameDatas::SummerTaskWeek* GetWeeklyTask(const BeanWeekTask& task);

  static void DebugSetTaskToMax();
  static void DebugResetTaskProgress();

 private:
  static void InitDailyTaskBean();
  static void InitWeeklyTaskBean();
};

}  // namespace ladle::core
