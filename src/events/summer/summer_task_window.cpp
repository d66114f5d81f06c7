/*
 * Keeps a row for each task that is not a header, in a daily and a weekly list, and works out the
 * red dots from the task records, not from the rows. Before showing and on each refresh the rows
 * are compared with the records, and both lists are rebuilt if either differs. Task updates reach
 * the window from the moment it has shown until it begins to hide.
 */
#include "events/summer/summer_task_window.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/summer/bean_summer_task_mgr.h"
#include "engine/templates/templates.h"
#include "engine/ui/scroll_view.h"
#include "progression/tasks/task_tabs.h"

namespace ladle::events {
namespace {

using core::BeanSummerTaskMgr;
using core::BeanWeekTask;
using core::SummerTaskTab;

std::vector<BeanWeekTask>& Records(SummerTaskTab list) {
  return list == SummerTaskTab::Daily ? BeanSummerTaskMgr::dailyTaskBeans()
                                      : BeanSummerTaskMgr::weeklyTaskBeans();
}

bool AnyClaimable(SummerTaskTab list) {
  return std::ranges::any_of(Records(list), [list](const BeanWeekTask& task) {
    // Headers carry no task of their own, and a finished task has nothing left to claim.
    if (task.taskType == core::TaskType::Header || task.IsDone()) return false;
    const std::optional<core::SummerTaskStep> step = core::CurrentSummerStep(list, task);
    // A task without a current step has no target to compare with and counts as not claimable.
    return step && task.IsCanGet(step->target);
  });
}

bool SameKinds(SummerTaskTab list, const std::vector<engine::Handle<ItemSummerTaskCtr>>& rows) {
  std::vector<core::TaskType> kinds;
  for (const BeanWeekTask& task : Records(list)) {
    if (task.taskType != core::TaskType::Header) kinds.push_back(task.taskType);
  }
  // Order and length count as well as kind: records A, B match rows A, B but not B, A or A alone.
  // A row that has been destroyed also counts as a difference and forces a rebuild.
  return std::ranges::equal(kinds, rows,
                            [](core::TaskType kind, const auto& row) { return row && row->Kind() == kind; });
}

}  // namespace

bool SummerTaskWindow::FinishDailyTask() { return AnyClaimable(SummerTaskTab::Daily); }

bool SummerTaskWindow::FinishWeeklyTask() { return AnyClaimable(SummerTaskTab::Weekly); }

bool SummerTaskWindow::CanShowRedDot() const { return FinishDailyTask() || FinishWeeklyTask(); }

void SummerTaskWindow::Initialized() {
  progression::WireTaskTabs(GetNode(), *this);
  Find("preTaskCtr").SetActive(false);
  progression::ShowTaskTab(GetNode(), true);
  InitTaskItem();
}

void SummerTaskWindow::InitTaskItem() {
  for (const SummerTaskTab list : {SummerTaskTab::Daily, SummerTaskTab::Weekly}) {
    const bool isDaily = list == SummerTaskTab::Daily;
    auto& rows = isDaily ? dailyItems_ : weeklyItems_;
    rows.clear();
    engine::Node& content = Find<engine::ScrollView>(isDaily ? "srDaily" : "srWeekly").Content();
    // Removed at once, so the old rows do not stand beside the new ones.
    content.DestroyChildrenNow();
    for (const BeanWeekTask& task : Records(list)) {
      if (task.taskType == core::TaskType::Header) continue;
      auto* row = Find("preTaskCtr").Clone(&content, true).Get<ItemSummerTaskCtr>();
      row->SetData(list, task.taskType);
      rows.emplace_back(row);
    }
  }
}

void SummerTaskWindow::FollowTheLists() {
  if (!SameKinds(SummerTaskTab::Daily, dailyItems_) || !SameKinds(SummerTaskTab::Weekly, weeklyItems_))
    InitTaskItem();
}

void SummerTaskWindow::OnShowSetData(const Request& /*request*/) {
  FollowTheLists();
  progression::OpenTaskTabs(GetNode(), FinishDailyTask(), FinishWeeklyTask());
  core::DataMgr::UpdateTaskProgress();
}

void SummerTaskWindow::WindowShowed() {
  taskHud_ = core::DataMgr::updateTaskHud().Connect([this] { RefreshHud(); });
  for (const char* page : {"srDaily", "srWeekly"}) Find<engine::ScrollView>(page).SetAxes(false, true);
}

void SummerTaskWindow::OnBeforeHide() { taskHud_ = {}; }

void SummerTaskWindow::RefreshHud() {
  // The records can change while the window is open, so the check on show is not enough.
  FollowTheLists();
  SetShown("goDailyRedDot", FinishDailyTask());
  SetShown("goWeeklyRedDot", FinishWeeklyTask());
}

}  // namespace ladle::events
