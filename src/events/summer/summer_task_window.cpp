#include "events/summer/summer_task_window.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/summer/bean_summer_task_mgr.h"
#include "engine/templates/templates.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "shell/audio/audio_mgr.h"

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
    if (task.taskType == core::TaskType::Header || task.IsDone()) return false;
    const std::optional<core::SummerTaskStep> step = core::CurrentSummerStep(list, task);
    return step && task.IsCanGet(step->target);
  });
}

bool SameKinds(SummerTaskTab list, const std::vector<engine::Handle<ItemSummerTaskCtr>>& rows) {
  std::vector<core::TaskType> kinds;
  for (const BeanWeekTask& task : Records(list)) {
    if (task.taskType != core::TaskType::Header) kinds.push_back(task.taskType);
  }
  return std::ranges::equal(kinds, rows,
                            [](core::TaskType kind, const auto& row) { return row && row->Kind() == kind; });
}

}  // namespace

bool SummerTaskWindow::FinishDailyTask() { return AnyClaimable(SummerTaskTab::Daily); }

bool SummerTaskWindow::FinishWeeklyTask() { return AnyClaimable(SummerTaskTab::Weekly); }

bool SummerTaskWindow::CanShowRedDot() const { return FinishDailyTask() || FinishWeeklyTask(); }

void SummerTaskWindow::Initialized() {
  for (const bool isDaily : {true, false}) {
    auto& tab = Find<engine::Toggle>(isDaily ? "tgDaily" : "tgWeekly");
    Keep(tab.onChanged.Connect([this, isDaily](bool on) {
      if (!on) return;
      shell::AudioMgr::PlaySound(shell::SoundName::TouchDown);
      ShowTab(isDaily);
    }));
  }
  Find("preTaskCtr").SetActive(false);
  ShowTab(true);
  InitTaskItem();
}

void SummerTaskWindow::InitTaskItem() {
  for (const SummerTaskTab list : {SummerTaskTab::Daily, SummerTaskTab::Weekly}) {
    const bool isDaily = list == SummerTaskTab::Daily;
    auto& rows = isDaily ? dailyItems_ : weeklyItems_;
    rows.clear();
    engine::Node& content = Find<engine::ScrollView>(isDaily ? "srDaily" : "srWeekly").Content();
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

void SummerTaskWindow::ShowTab(bool isDaily) {
  SetShown("viewDaily", isDaily);
  SetShown("viewWeekly", !isDaily);
}

void SummerTaskWindow::OnShowSetData(const Request& /*request*/) {
  FollowTheLists();
  for (const char* page : {"srDaily", "srWeekly"}) {
    auto& scroll = Find<engine::ScrollView>(page);
    scroll.SetAxes(false, false);
    scroll.Content().SetAnchoredPosition({});
  }
  if (FinishDailyTask() || FinishWeeklyTask()) {
    const bool isDaily = FinishDailyTask();
    Find<engine::Toggle>(isDaily ? "tgDaily" : "tgWeekly").SetOnSilently(true);
    Find<engine::Toggle>(isDaily ? "tgWeekly" : "tgDaily").SetOnSilently(false);
    ShowTab(isDaily);
  }
  core::DataMgr::UpdateTaskProgress();
}

void SummerTaskWindow::WindowShowed() {
  taskHud_ = core::DataMgr::updateTaskHud().Connect([this] { RefreshHud(); });
  for (const char* page : {"srDaily", "srWeekly"}) Find<engine::ScrollView>(page).SetAxes(false, true);
}

void SummerTaskWindow::OnBeforeHide() { taskHud_ = {}; }

void SummerTaskWindow::RefreshHud() {
  FollowTheLists();
  SetShown("goDailyRedDot", FinishDailyTask());
  SetShown("goWeeklyRedDot", FinishWeeklyTask());
}

}  // namespace ladle::events
