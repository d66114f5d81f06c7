/*
 * Keeps the daily and weekly summer tasks as two lists of one shape: table rows, progress records
 * and a storage key. `LoadData` must fill the rows before `LoadBean`, which builds fresh records
 * from them, lets stored ones take their place if they fit, and saves the outcome. Play then
 * reports through `UpdateTask`, which advances the matching records. A record knows its rows only
 * by group id, so a target is looked up in the table again when it is needed.
 */
#include "core/summer/bean_summer_task_mgr.h"

#include <algorithm>
#include <utility>

#include "core/data/data_mgr.h"
#include "core/records/beans.h"
#include "core/tables/table_loader.h"
#include "core/tasks/stored_list.h"
#include "core/tasks/task_draw.h"
#include "core/tasks/task_progress.h"
#include "core/utils/find_first.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

template <class Row>
struct SummerTaskList {
  const char* key;
  std::vector<Row> rows;
  std::vector<BeanWeekTask> tasks;

  const Row* Find(int groupId) const { return FindFirst(rows, &Row::groupId, groupId); }

  // Takes the stored list in place of the present one, if it fits the table.
  void Restore() {
    std::vector<BeanWeekTask> stored = LoadList<BeanWeekTask>(key);
    const auto fits = [this](const BeanWeekTask& task) {
      // An empty list of ids or a negative progress would make `CurrentGroupId` read outside the
      // vector. A progress past the last step is accepted, because `IsDone` covers it.
      return task.progress >= 0 && !task.groupIds.empty() &&
             std::ranges::all_of(task.groupIds, [this](int id) {
               // Both searches stop at the first failure, so one restore reports at most one
               // unknown id.
               if (Find(id)) return true;
               ReportUnknown(key, "summer task", id);
               return false;
             });
    };
    // All or nothing: a single record that does not fit rejects the whole stored list, and the
    // fresh one stays. So does an empty stored list.
    if (!stored.empty() && std::ranges::all_of(stored, fits)) tasks = std::move(stored);
  }
};

struct SummerTaskLists {
  SummerTaskList<GameDatas::SummerTaskDaily> daily{"SummerDailyTask"};
  SummerTaskList<GameDatas::SummerTaskWeek> weekly{"SummerWeeklyTask"};
};

auto& SummerDaily() { return engine::Service<SummerTaskLists>().daily; }

auto& SummerWeekly() { return engine::Service<SummerTaskLists>().weekly; }

bool InSummerRestaurant() { return DataMgr::gameMode() == GameMode::Summer; }

}  // namespace

void BeanSummerTaskMgr::LoadData() {
  SummerDaily().rows = LoadDatas<GameDatas::SummerTaskDaily>("SummerEvent/SummerTaskDaily");
  SummerWeekly().rows = LoadDatas<GameDatas::SummerTaskWeek>("SummerEvent/SummerTaskWeek");
}

// The fresh lists come first because `Restore` only replaces them; whatever it rejects leaves a
// usable list behind.
void BeanSummerTaskMgr::LoadBean() {
  InitDailyTaskBean();
  InitWeeklyTaskBean();
  SummerDaily().Restore();
  SummerWeekly().Restore();
  SaveTask();
}

void BeanSummerTaskMgr::InitDailyTaskBean() {
  using Row = GameDatas::SummerTaskDaily;
  auto& daily = SummerDaily();
  daily.tasks.clear();
  // The header row is not a task here: its `taskValue` is the number handed to the draw, or 0 if
  // the table has no such row.
  const Row* header = FindFirst(daily.rows, &Row::taskType, TaskType::Header);
  for (const Row* row : DrawTasks(daily.rows, &Row::taskType, header ? header->taskValue : 0)) {
    daily.tasks.push_back({{row->groupId}, row->taskType});
  }
}

void BeanSummerTaskMgr::InitWeeklyTaskBean() {
  auto& weekly = SummerWeekly();
  weekly.tasks.clear();
  for (const GameDatas::SummerTaskWeek& row : weekly.rows) {
    // Rows of one type join one chain in table order, which is therefore the order of the steps.
    // Rows 1 of type A, 2 of type B and 3 of type A give the chains {1, 3} and {2}.
    if (BeanWeekTask* chain = FindFirst(weekly.tasks, &BeanWeekTask::taskType, row.taskType)) {
      chain->groupIds.push_back(row.groupId);
    } else {
      weekly.tasks.push_back({{row.groupId}, row.taskType});
    }
  }
}

void BeanSummerTaskMgr::SaveTask() {
  if (!InSummerRestaurant()) return;
  SaveAttribute(SummerDaily().key, SummerDaily().tasks);
  SaveAttribute(SummerWeekly().key, SummerWeekly().tasks);
}

// The new lists exist only in memory until the next `SaveTask`, since the stored ones are deleted
// after they are made.
void BeanSummerTaskMgr::ClearData() {
  InitDailyTaskBean();
  InitWeeklyTaskBean();
  engine::Prefs().DeleteKey(SummerDaily().key);
  engine::Prefs().DeleteKey(SummerWeekly().key);
}

void BeanSummerTaskMgr::UpdateTask(TaskType taskType, int value, bool isEqual, bool isSave) {
  if (!InSummerRestaurant()) return;
  // Finished records are left out, so a claimed daily task keeps its value.
  const auto counts = [taskType](const BeanWeekTask& task) {
    return task.taskType == taskType && !task.IsDone();
  };
  for (BeanWeekTask& task : dailyTaskBeans()) {
    // The row is dereferenced unchecked. That holds because ids come from the rows themselves or
    // were looked up in them by `Restore`; rows replaced by a different table need `LoadBean`
    // again.
    if (counts(task))
      task.value = AdvancedProgress(task.value, value, isEqual, GetDailyTask(task)->taskValue);
  }
  // What a chain gathers beyond its current step counts for the next.
  for (BeanWeekTask& chain : weeklyTaskBeans()) {
    if (counts(chain)) chain.value = AdvancedProgress(chain.value, value, isEqual);
  }
  if (isSave) SaveTask();
}

std::vector<BeanWeekTask>& BeanSummerTaskMgr::dailyTaskBeans() { return SummerDaily().tasks; }

std::vector<BeanWeekTask>& BeanSummerTaskMgr::weeklyTaskBeans() { return SummerWeekly().tasks; }

const GameDatas::SummerTaskDaily* BeanSummerTaskMgr::GetDailyTask(int groupId) {
  return SummerDaily().Find(groupId);
}

const GameDatas::SummerTaskWeek* BeanSummerTaskMgr::GetWeeklyTask(int groupId) {
  return SummerWeekly().Find(groupId);
}

const GameDatas::SummerTaskDaily* BeanSummerTaskMgr::GetDailyTask(const BeanWeekTask& task) {
  return GetDailyTask(task.CurrentGroupId());
}

const GameDatas::SummerTaskWeek* BeanSummerTaskMgr::GetWeeklyTask(const BeanWeekTask& task) {
  return GetWeeklyTask(task.CurrentGroupId());
}

// Goes through `UpdateTask`, so it does nothing outside the summer restaurant.
void BeanSummerTaskMgr::DebugSetTaskToMax() {
  for (const auto& row : SummerDaily().rows) UpdateTask(row.taskType, row.taskValue, false, true);
  for (const auto& row : SummerWeekly().rows) UpdateTask(row.taskType, row.taskValue, false, true);
}

void BeanSummerTaskMgr::DebugResetTaskProgress() {
  // Pointers, so that the loop changes the lists themselves and not copies. Clearing `progress`
  // opens claimed steps again; nothing is saved here.
  for (auto* list : {&dailyTaskBeans(), &weeklyTaskBeans()}) {
    for (BeanWeekTask& task : *list) task.value = task.progress = 0;
  }
}

}  // namespace ladle::core
