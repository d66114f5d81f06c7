/*
 * Runs the daily and the weekly list on two boards that share one signal and one stored draw time.
 * Load reads both lists, draws those that do not fit and then checks for a new day. CheckNewDay
 * renews the daily list and, in another week, the weekly one. UpdateTask advances the chosen
 * lists, raises the signal and saves on request.
 */
#include "core/tasks/task_mgr.h"

#include "core/guide/guide_flags.h"
#include "core/native/native_bridge.h"
#include "core/tasks/task_board.h"
#include "core/utils/time_utils.h"
#include "engine/prefs/pref.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

// Written only by CheckNewDay, so a list drawn in Load because none fitted does not put off the
// day's renewal.
const engine::DateTimePref DayTaskTime{"dayTaskTime"};

struct TaskLists {
  TaskBoard<GameDatas::DailyTask> daily{"BeanDailyTask", "daily_task"};
  TaskBoard<GameDatas::WeeklyTask> weekly{"BeanWeeklyTask", "week_task"};
  base::Signal<> upDataHud;
};

TaskLists& Lists() { return engine::Service<TaskLists>(); }

}  // namespace

void TaskMgr::Load() {
  if (!Lists().daily.Load("Task/DailyTask")) InitDailyBean();
  if (!Lists().weekly.Load("Task/WeeklyTask")) InitWeeklyBean();
  // The Init methods do not save, so a list drawn just above is stored here, unless CheckNewDay
  // has already stored both.
  if (!CheckNewDay()) SaveTaskBean();
}

bool TaskMgr::CheckNewDay() {
  const base::DateTime now = NativeBridge::Now();
  // A save that has never drawn counts as having drawn the day before, so that its first start draws as it
  // always has.
  const base::DateTime last = DayTaskTime.Get() == base::DateTime() ? now.AddDays(-1) : DayTaskTime.Get();
  if (!Utils::IsLaterDay(last, now)) return false;
  // The old time was copied into `last` beforehand, because the week test below still needs it.
  // After a draw on Wednesday, a check on Thursday of the same week renews the daily list alone.
  DayTaskTime.Set(now);
  InitDailyBean();
  if (Utils::IsOtherWeek(last, now)) InitWeeklyBean();
  SaveTaskBean();
  return true;
}

void TaskMgr::SaveTaskBean() {
  Lists().daily.Save();
  Lists().weekly.Save();
}

void TaskMgr::UpdateTask(TaskType taskType, int value, TaskList list, bool isEqual, bool isSave) {
  // Returns before the signal and the save too, so nothing at all happens while this value is 0.
  if (guide::GuideTask.Get() == 0) return;
  // With Both, a single report advances the two lists independently, each against its own targets.
  if (list == TaskList::Both || list == TaskList::Daily) Lists().daily.Advance(taskType, value, isEqual);
  if (list == TaskList::Both || list == TaskList::Weekly) Lists().weekly.Advance(taskType, value, isEqual);
  UpdateTaskProgress();
  if (isSave) SaveTaskBean();
}

void TaskMgr::UpdateTaskProgress() { upDataHud().Raise(); }

base::Signal<>& TaskMgr::upDataHud() { return Lists().upDataHud; }

std::vector<BeanTask>& TaskMgr::dailyTaskBeans() { return Lists().daily.Tasks(); }

std::vector<BeanTask>& TaskMgr::weeklyTaskBeans() { return Lists().weekly.Tasks(); }

const GameDatas::DailyTask* TaskMgr::GetDailyTask(int taskId) { return Lists().daily.Find(taskId); }

const GameDatas::WeeklyTask* TaskMgr::GetWeeklyTask(int taskId) { return Lists().weekly.Find(taskId); }

int TaskMgr::GetDailyTaskFinishCount() { return Lists().daily.ClaimedCount(); }

int TaskMgr::GetWeeklyTaskFinishCount() { return Lists().weekly.ClaimedCount(); }

void TaskMgr::InitDailyBean() { Lists().daily.DrawUnderHeader(); }

void TaskMgr::InitWeeklyBean() { Lists().weekly.DrawUnderHeader(); }

void TaskMgr::DebugResetTaskBean() {
  InitDailyBean();
  InitWeeklyBean();
}

}  // namespace ladle::core
