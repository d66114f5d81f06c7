/*
 * Finds a task's record in the live daily or weekly list, reads its current step from the matching
 * table and pays it. A claim runs all its checks before it changes anything, then moves the
 * progress, grants and saves.
 */
#include "core/summer/summer_task_claim.h"

#include "core/summer/summer_rewards.h"
#include "core/utils/find_first.h"

namespace ladle::core {

BeanWeekTask* FindSummerTask(SummerTaskTab list, TaskType kind) {
  // Bound by reference, so the pointer returned is to the list's own record and a claim's progress
  // lands there.
  auto& tasks = list == SummerTaskTab::Daily ? BeanSummerTaskMgr::dailyTaskBeans()
                                             : BeanSummerTaskMgr::weeklyTaskBeans();
  return FindFirst(tasks, &BeanWeekTask::taskType, kind);
}

std::optional<SummerTaskStep> CurrentSummerStep(SummerTaskTab list, const BeanWeekTask& task) {
  if (task.groupIds.empty()) return std::nullopt;
  const auto step = [](const auto* row) -> std::optional<SummerTaskStep> {
    if (!row) return std::nullopt;
    return SummerTaskStep{row->taskValue, ParseSummerRewards(row->reward)};
  };
  return list == SummerTaskTab::Daily ? step(BeanSummerTaskMgr::GetDailyTask(task))
                                      : step(BeanSummerTaskMgr::GetWeeklyTask(task));
}

std::optional<std::vector<SummerTaskPay>> ClaimSummerTaskStep(SummerTaskTab list, TaskType kind, int groupId,
                                                              const Long3& investorProfit) {
  BeanWeekTask* task = FindSummerTask(list, kind);
  if (!task || task->IsDone() || task->CurrentGroupId() != groupId) return std::nullopt;
  // The step is copied out before the progress moves, so the rewards paid below are still those of
  // the step that was checked.
  const std::optional<SummerTaskStep> step = CurrentSummerStep(list, *task);
  if (!step || !task->IsCanGet(step->target)) return std::nullopt;

  task->progress += 1;
  std::vector<SummerTaskPay> paid;
  for (const RewardSlot& reward : step->rewards)
    paid.push_back({reward, GrantSummerReward(reward, OrkGemType::summer_task, investorProfit)});
  // One save after the loop covers the new progress, however many rewards the step has.
  BeanSummerTaskMgr::SaveTask();
  return paid;
}

}  // namespace ladle::core
