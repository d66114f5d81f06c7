/*
 * Pays out finished daily and weekly tasks. ClaimTask finds the task in its list, looks up the
 * reward row, marks the task, credits the reward through GrantTaskReward, advances the list's
 * header task and then saves the tasks and the player. GrantTaskReward does not save by itself, so
 * a caller using it alone has to save the player record afterwards.
 */
#include "core/rewards/task_claim.h"

#include <ranges>

#include "base/log.h"
#include "core/analytics/ork_mgr.h"
#include "core/boxes/equip_grants.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "core/rewards/reward_slot.h"
#include "core/tasks/task_mgr.h"

namespace ladle::core {
namespace {

// A template because daily and weekly rows are separate types that share these two field names.
template <class Row>
std::optional<std::pair<TaskRewardType, int>> RewardOf(const Row* row) {
  if (!row) return std::nullopt;
  return std::pair{static_cast<TaskRewardType>(row->RewardType), row->RewardValue};
}

}  // namespace

void GrantTaskReward(TaskClaim& claim, OrkGemType gemSource) {
  using enum TaskRewardType;
  switch (claim.type) {
    case Gold:
      // The amount is kept in the claim even without a chapter, where it is zero and nothing is
      // credited.
      claim.gold = TaskRewardGold(claim.value);
      if (DataMgr::HasChapter()) DataMgr::GrantPlayerGold(claim.gold);
      break;
    case Gems:
      DataMgr::SetPlayerGems(DataMgr::PlayerGems() + claim.value);
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::GemChange);
      OrkMgr::Event_gem_get(gemSource, claim.value);
      break;
    case SmallBox:
      // Calls AddBoxes rather than GrantReward, since task codes are a separate list and must not
      // be cast to RewardType.
      claim.boxOpened = AddBoxes(BoxType::SmallBox, claim.value, /*isOpenOne=*/true);
      break;
    case BigBox:
      claim.boxOpened = AddBoxes(BoxType::BigBox, claim.value, /*isOpenOne=*/true);
      break;
    case Boost2X:
      DataMgr::beanPlayer().SetPur2XBoostTime(claim.value);
      break;
    case Boost5X:
      DataMgr::beanPlayer().SetPur5XBoostTime(claim.value);
      break;
    case RareEquip:
    case EpicEquip:
      // Its card is asked for as it is stored; the task window plays it.
      claim.item = GrantRandomEquip(claim.type == RareEquip ? EquipQuality::Rare : EquipQuality::Epic,
                                    /*atInitialLevel=*/true, EquipCard::TaskWindow);
      break;
    default:
      // The claim keeps its code and value but gains no gold, item or opened box.
      base::LogWarning("Task reward code {} grants nothing", static_cast<int>(claim.type));
  }
}

// An income of 200 and a value of 3 give 600.
Long3 TaskRewardGold(int value) {
  return DataMgr::HasChapter() ? DataMgr::beanChapter().GetAllFoodIncome() * value : Long3{};
}

std::optional<TaskClaim> ClaimTask(TaskList list, int taskId) {
  const bool isWeekly = list == TaskList::Weekly;
  // A reference to the live list, so that the new status lands in the record that is saved.
  std::vector<BeanTask>& tasks = isWeekly ? TaskMgr::weeklyTaskBeans() : TaskMgr::dailyTaskBeans();
  const auto task = std::ranges::find(tasks, taskId, &BeanTask::id);
  // A claimed task no longer has the completed status, so a second claim ends here and pays
  // nothing.
  if (task == tasks.end() || task->status != TaskStatus::Completed) return std::nullopt;
  const auto reward =
      isWeekly ? RewardOf(TaskMgr::GetWeeklyTask(taskId)) : RewardOf(TaskMgr::GetDailyTask(taskId));
  // Checked before the mark, so a task whose table row is missing stays unclaimed.
  if (!reward) return std::nullopt;

  // The record is marked first, as the header's advance below may redraw the rows.
  task->status = TaskStatus::Claimed;
  TaskClaim claim{.type = reward->first, .value = reward->second};
  GrantTaskReward(claim, isWeekly ? OrkGemType::weekly_task : OrkGemType::daily_task);
  // Told not to save, because the tasks are saved once below, after the progress update.
  TaskMgr::UpdateTask(TaskType::Header, 1, list, /*isEqual=*/false, /*isSave=*/false);
  // Every row shows it, the finish-all row too, with no progress report to wait for.
  DataMgr::UpdateTaskProgress();
  TaskMgr::SaveTaskBean();
  DataMgr::beanPlayer().Save();
  return claim;
}

}  // namespace ladle::core
