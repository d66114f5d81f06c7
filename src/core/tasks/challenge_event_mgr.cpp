/*
 * Keeps the challenge list on one TaskBoard and passes nearly all work to it. Load must come
 * first, as it fills the table that draws, progress and claims look rows up in. Reported progress
 * goes through the gate in ChallengeCounts to the board, then the signal is raised and the list is
 * saved if asked. A claim marks the record, grants the reward, saves and raises the same signal.
 */
#include "core/tasks/challenge_event_mgr.h"

#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_player.h"
#include "core/tasks/task_board.h"
#include "core/utils/find_first.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

struct ChallengeList {
  TaskBoard<GameDatas::ChallengeTask> board{"BeanChallengeTask", "challenge_task"};
  base::Signal<> upDataHud;
};

TaskBoard<GameDatas::ChallengeTask>& Challenge() { return engine::Service<ChallengeList>().board; }

// All conditions must hold at the moment of the report; progress reported while one fails is
// dropped, not kept for later.
bool ChallengeCounts() {
  const GameMode mode = DataMgr::gameMode();
  return NativeBridge::IsSyncTime() && mode != GameMode::Adventure && mode != GameMode::Summer &&
         GameEventMgr::LittleEventState.Get() && DataMgr::TotalLevel() >= GameEventMgr::kWeekdayEventsLevel;
}

}  // namespace

void ChallengeEventMgr::Load() {
  if (!Challenge().Load("ChallengeTask/ChallengeTask")) InitChallengeTaskBean();
}

void ChallengeEventMgr::SaveTaskBean() {
  // An empty list is drawn before it is stored, since Load would refuse an empty one at the next
  // start.
  if (challengeTaskBeans().empty()) Challenge().DrawEveryKind();
  Challenge().Save();
}

void ChallengeEventMgr::InitChallengeTaskBean() {
  Challenge().DrawEveryKind();
  Challenge().Save();
}

void ChallengeEventMgr::UpdateChallengeTask(TaskType taskType, int value, bool isEqual, bool isSave) {
  if (!ChallengeCounts()) return;
  Challenge().Advance(taskType, value, isEqual);
  UpdateTaskProgress();
  // Without isSave the progress lives only in memory until a later save.
  if (isSave) SaveTaskBean();
}

void ChallengeEventMgr::UpdateTaskProgress() { upDataHud().Raise(); }

base::Signal<>& ChallengeEventMgr::upDataHud() { return engine::Service<ChallengeList>().upDataHud; }

std::vector<BeanTask>& ChallengeEventMgr::challengeTaskBeans() { return Challenge().Tasks(); }

BeanTask* ChallengeEventMgr::GetChallengeTaskBean(int taskId) {
  return FindFirst(challengeTaskBeans(), &BeanTask::id, taskId);
}

const GameDatas::ChallengeTask* ChallengeEventMgr::GetChallengeTask(int taskId) {
  return Challenge().Find(taskId);
}

int ChallengeEventMgr::GetChallengeTaskFinishCount() { return Challenge().ClaimedCount(); }

bool ChallengeEventMgr::FinishChallengeTask() {
  return FindFirst(challengeTaskBeans(), &BeanTask::status, TaskStatus::Completed) != nullptr;
}

}  // namespace ladle::core

namespace ladle::core {

std::optional<TaskClaim> ChallengeEventMgr::Claim(int taskId) {
  BeanTask* record = GetChallengeTaskBean(taskId);
  const GameDatas::ChallengeTask* task = GetChallengeTask(taskId);
  // Leaves before anything has changed, so a task that is running, already claimed or unknown
  // grants nothing.
  if (!record || !task || record->status != TaskStatus::Completed) return std::nullopt;
  // Marked before the grant, so that a second claim of the same id finds no completed task.
  record->status = TaskStatus::Claimed;

  TaskClaim claim{.type = static_cast<TaskRewardType>(task->RewardType), .value = task->RewardValue};
  GrantTaskReward(claim, OrkGemType::challeng_task);
  // The claimed mark belongs to the task list and is stored under its own key, so the player's
  // save alone would not keep it.
  SaveTaskBean();
  DataMgr::beanPlayer().Save();
  UpdateTaskProgress();
  return claim;
}

}  // namespace ladle::core
