// GameEventMgr: the event's tasks and the line of their rewards.
#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "core/analytics/ork_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/calendar/game_event_state.h"
#include "core/records/beans.h"
#include "core/requests/event_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/localised.h"
#include "core/tasks/stored_list.h"
#include "core/tasks/task_progress.h"
#include "core/utils/find_first.h"

namespace ladle::core {
namespace {

constexpr const char* kEventRewardsKey = "BeanEventRewards";
// Paid rewards are remembered, so that a clock that goes back cannot bring an event's tasks round again.
constexpr int kWeeksOfPaidRewards = 10;

// Empty for the summer event.
const std::vector<GameDatas::EventTask>& TasksOfEvent(int eventId) {
  // An id without a table gets an empty list on the spot, so there is always something to refer
  // to. The reference holds until `taskTables` is cleared.
  return GameEventState::Get().taskTables[eventId];
}

const GameDatas::EventTask* FindEventTask(int eventId, int taskId) {
  return FindFirst(TasksOfEvent(eventId), &GameDatas::EventTask::Group, taskId);
}

// A task of some event's table: one stored in an earlier week, of another event.
bool IsTaskOfAnyEvent(int taskId) {
  return std::ranges::any_of(GameEventState::Get().taskTables, [taskId](const auto& table) {
    return FindFirst(table.second, &GameDatas::EventTask::Group, taskId) != nullptr;
  });
}

BeanEventReward* FirstUnpaidReward() {
  // Completed tasks are appended to `rewards`, so the first unpaid one is the one that has waited
  // longest.
  return FindFirst(GameEventState::Get().rewards, &BeanEventReward::paid, false);
}

}  // namespace

// Makes new records for this week's event. A task with a reward from this week, paid or not,
// starts as done with full progress, so it cannot be earned twice. `rewards` must therefore be
// loaded before this runs.
void GameEventMgr::InitEventTaskBean() {
  GameEventState& state = GameEventState::Get();
  state.tasksWeek = GameSetting::GetCurrWeekOfNum();
  state.tasksEventId = EventIndex();
  state.tasks.clear();
  for (const GameDatas::EventTask& task : GetCurrTaskList()) {
    const bool done = std::ranges::any_of(state.rewards, [&](const BeanEventReward& reward) {
      return reward.week == state.tasksWeek && reward.taskId == task.Group;
    });
    state.tasks.push_back(done ? BeanEventTask{task.Group, task.TaskValue, EventTaskState::Done}
                               : BeanEventTask{task.Group});
  }
}

void GameEventMgr::LoadEventTaskBean() {
  GameEventState& state = GameEventState::Get();
  const int oldestWeek = GameSetting::GetCurrWeekOfNum() - kWeeksOfPaidRewards;
  state.rewards = LoadList<BeanEventReward>(kEventRewardsKey);
  // Checked against the tables here because `NextReward` reads the task's row without a null
  // check.
  DropUnknown(
      kEventRewardsKey, "event task", state.rewards,
      [](const BeanEventReward& reward) { return FindEventTask(reward.eventId, reward.taskId) != nullptr; },
      &BeanEventReward::taskId);
  // In week 30 a paid reward of week 19 is dropped and one of week 20 stays. An unpaid one stays
  // however old it is.
  std::erase_if(state.rewards, [oldestWeek](const BeanEventReward& reward) {
    return reward.paid && reward.week < oldestWeek;
  });
  InitEventTaskBean();
  for (const BeanEventTask& stored : LoadList<BeanEventTask>(kEventTasksKey)) {
    BeanEventTask* record = FindFirst(state.tasks, &BeanEventTask::id, stored.id);
    // Last week's tasks give way to this week's; only what no event holds is worth a word.
    if (!record && !IsTaskOfAnyEvent(stored.id)) ReportUnknown(kEventTasksKey, "event task", stored.id);
    // A record already done from the rewards is not set back to running by an older save.
    if (record && record->state == EventTaskState::Running) *record = stored;
  }
}

void GameEventMgr::SaveGameEventTask() {
  // Progress does not move outside the event's restaurant either, as `UpdateEventTask` has the
  // same check.
  if (InEvent.Get()) SaveAttribute(kEventTasksKey, GameEventState::Get().tasks);
}

const std::vector<GameDatas::EventTask>& GameEventMgr::GetCurrTaskList() {
  return TasksOfEvent(EventIndex());
}

const BeanEventTask* GameEventMgr::GetEventTaskBean(int taskId) {
  return FindFirst(GameEventState::Get().tasks, &BeanEventTask::id, taskId);
}

std::string GameEventMgr::GetEventTaskInfo(int taskId) {
  const GameDatas::EventTask* task = FindEventTask(EventIndex(), taskId);
  return task ? GetEventTaskInfo(*task) : "";
}

std::string GameEventMgr::GetEventTaskInfo(const GameDatas::EventTask& task) {
  return Localised({task.InfoEn, task.InfoCn, task.InfoTw, task.InfoFr, task.InfoDe, task.InfoEs, task.InfoPt,
                    task.InfoIt, task.InfoRu, task.InfoJa, task.InfoKo});
}

int GameEventMgr::GetEventTaskFinishCount() {
  return static_cast<int>(
      std::ranges::count(GameEventState::Get().tasks, EventTaskState::Done, &BeanEventTask::state));
}

bool GameEventMgr::IsFinishGameEvent() {
  // True for an empty list as well, 0 of 0.
  return GetEventTaskFinishCount() >= std::ssize(GameEventState::Get().tasks);
}

void GameEventMgr::UpdateEventTask(TaskType taskType, int targetId, int value, bool isSave, bool isEqual) {
  if (!InEvent.Get()) return;
  GameEventState& state = GameEventState::Get();
  bool completed = false;
  for (BeanEventTask& record : state.tasks) {
    // Looked up by the event that the records were made for, as `EventIndex` may have moved on
    // while the player is still inside.
    const GameDatas::EventTask* task = FindEventTask(state.tasksEventId, record.id);
    if (!task || TaskType{task->TaskType} != taskType || task->TargetId != targetId ||
        record.state != EventTaskState::Running)
      continue;
    record.progress = AdvancedProgress(record.progress, value, isEqual, task->TaskValue);
    if (record.progress < task->TaskValue) continue;
    CompleteEventTask(record, *task);
    completed = true;
  }
  // A completion is saved even when the caller asked for no save.
  if (isSave || completed) SaveGameEventTask();
  // One offer, even if several tasks were completed at once; the others wait in line.
  if (completed) OfferNextReward();
}

// Called while `UpdateEventTask` goes through `tasks`, so it may change `record` but must not add
// or remove any.
void GameEventMgr::CompleteEventTask(BeanEventTask& record, const GameDatas::EventTask& task) {
  GameEventState& state = GameEventState::Get();
  record.state = EventTaskState::Done;
  OrkMgr::Event_task_event(fmt::format("activity{}", std::abs(EventCity.Get())), task.Group, task.InfoCn,
                           static_cast<int>(task.TaskType), static_cast<int>(task.RewardType));
  // The difficulty is fixed in the reward now, so a later week's choice does not alter what it
  // pays.
  const BeanEventBadges* badge = FindFirst(state.badges, &BeanEventBadges::eventIndex, state.tasksWeek);
  state.rewards.push_back({state.tasksWeek, state.tasksEventId, task.Group,
                           badge ? badge->difficulty : GetCurrEventDifficulty()});
  // Stored before the task records are. If the game stops between the two saves,
  // `InitEventTaskBean` still finds the task done when it loads again that week.
  SaveAttribute(kEventRewardsKey, state.rewards);
}

void GameEventMgr::OfferNextReward() {
  // Offering takes nothing out of the line, so `CheckTime` offers the same reward again until
  // `TakeReward` is called.
  if (const std::optional<EventTaskReward> next = NextReward()) Open(EventTaskRewardRequest{*next});
}

std::optional<EventTaskReward> GameEventMgr::NextReward() {
  const BeanEventReward* next = FirstUnpaidReward();
  if (!next) return std::nullopt;
  const GameDatas::EventTask* task = FindEventTask(next->eventId, next->taskId);
  // A `RewardValue` of 5 at a difficulty whose reward coefficient is 3 makes 15.
  return EventTaskReward{task, next->eventId, task->RewardValue * RewardCoefficient(next->difficulty)};
}

std::optional<EventTaskReward> GameEventMgr::TakeReward() {
  const std::optional<EventTaskReward> reward = NextReward();
  if (!reward) return std::nullopt;
  // The same record that `NextReward` has just found, so it is there. The reference stays valid
  // below, as `AwardMedal` changes only the badges.
  BeanEventReward& record = *FirstUnpaidReward();
  record.paid = true;
  SaveAttribute(kEventRewardsKey, GameEventState::Get().rewards);
  AwardMedal(record, Medal{reward->task->RewardMedal});
  // Finishes only when all tasks are done and no reward waits, an earlier event's included. The
  // restaurant stays open, since `IsEventOpen` counts the finished phase too.
  if (!FirstUnpaidReward() && EventState() == EventPhase::Open && IsFinishGameEvent())
    SetEventState(EventPhase::Finished);
  return reward;
}

}  // namespace ladle::core
