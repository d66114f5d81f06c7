#include "core/tasks/challenge_event_mgr.h"

#include "core/analytics/ork_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "core/requests/box_requests.h"
#include "core/requests/requests.h"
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
namespace {

// Opens one of the boxes just granted, while the player looks on.
void OpenOneOf(BoxType box) {
  if (!CanOpen<OpenBoxRequest>()) return;
  DataMgr::SetBoxNum(box, DataMgr::BoxNum(box) - 1);
  if (guide::GuideOpenBox.Get() == 0) guide::GuideOpenBox.Set(1);
  Open(OpenBoxRequest{box});
}

}  // namespace

std::optional<ChallengeClaim> ChallengeEventMgr::Claim(int taskId) {
  BeanTask* record = GetChallengeTaskBean(taskId);
  const GameDatas::ChallengeTask* task = GetChallengeTask(taskId);
  if (!record || !task || record->status != TaskStatus::Completed) return std::nullopt;
  record->status = TaskStatus::Claimed;
  SaveTaskBean();

  ChallengeClaim claim{static_cast<ChallengeReward>(task->RewardType), task->RewardValue, {}, nullptr};
  const int value = task->RewardValue;
  BeanPlayer& player = DataMgr::beanPlayer();
  std::optional<BoxType> boxToOpen;
  switch (claim.type) {
    case ChallengeReward::Gold:
      claim.gold = DataMgr::beanChapter().GetAllFoodIncome() * value;
      DataMgr::SetPlayerGold(DataMgr::PlayerGold() + claim.gold);
      break;
    case ChallengeReward::Gems:
      DataMgr::SetPlayerGems(DataMgr::PlayerGems() + value);
      OrkMgr::Event_gem_get(OrkGemType::challeng_task, value);
      break;
    case ChallengeReward::SmallBox:
      DataMgr::SetBoxNum(BoxType::SmallBox, DataMgr::BoxNum(BoxType::SmallBox) + value);
      boxToOpen = BoxType::SmallBox;
      break;
    case ChallengeReward::BigBox:
      DataMgr::SetBoxNum(BoxType::BigBox, DataMgr::BoxNum(BoxType::BigBox) + value);
      boxToOpen = BoxType::BigBox;
      break;
    case ChallengeReward::Boost2X:
      player.SetPur2XBoostTime(value);
      break;
    case ChallengeReward::Boost5X:
      player.SetPur5XBoostTime(value);
      break;
    case ChallengeReward::RareEquip:
      claim.item = DataMgr::beanEquip().AddRandomEquip(EquipQuality::Rare);
      break;
    case ChallengeReward::EpicEquip:
      claim.item = DataMgr::beanEquip().AddRandomEquip(EquipQuality::Epic);
      break;
  }
  if (boxToOpen) OpenOneOf(*boxToOpen);
  player.Save();
  return claim;
}

}  // namespace ladle::core
