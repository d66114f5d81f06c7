/*
 * Shows one task's current step and pays it on request. The row holds no pointer to its record,
 * only the list and kind, so both drawing and claiming start with a fresh lookup. While enabled it
 * listens to the shared task signal and redraws itself on it. A claim shows its grants on the
 * slots and then asks for a progress update.
 */
#include "events/summer/item_summer_task_ctr.h"

#include <fmt/core.h>

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "engine/ui/slider.h"
#include "events/summer/summer_slots.h"
#include "inventory/rewards/reward_base.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"
#include "shell/widgets/my_button.h"

namespace ladle::events {

void ItemSummerTaskCtr::Bind() { OnClick("btGet", &ItemSummerTaskCtr::Click_GetReward); }

void ItemSummerTaskCtr::SetData(core::SummerTaskTab list, core::TaskType kind) {
  list_ = list;
  kind_ = kind;
  GetNode().SetName(fmt::format("itemTask_{}", static_cast<int>(kind)));
  // From here on OnEnable may subscribe and draw; before that the row has no task to look up.
  isInit_ = true;
  UpdateHud();
}

void ItemSummerTaskCtr::OnEnable() {
  if (!isInit_) return;
  taskHud_ = core::DataMgr::updateTaskHud().Connect([this] { UpdateHud(); });
  UpdateHud();
}

// Assigning an empty subscription drops the connection, so a disabled row no longer redraws on the
// signal.
void ItemSummerTaskCtr::OnDisable() { taskHud_ = {}; }

void ItemSummerTaskCtr::UpdateHud() {
  const core::BeanWeekTask* task = core::FindSummerTask(list_, kind_);
  if (!task) return;
  const std::optional<core::SummerTaskStep> step = core::CurrentSummerStep(list_, *task);
  // With no current step the target is 0, which also keeps the slider below from dividing by zero.
  const int target = step ? step->target : 0;
  const auto* daily = core::BeanSummerTaskMgr::GetDailyTask(*task);
  const auto* weekly = core::BeanSummerTaskMgr::GetWeeklyTask(*task);
  const std::string key =
      list_ == core::SummerTaskTab::Daily ? (daily ? daily->taskInfo : "") : (weekly ? weekly->taskInfo : "");
  if (auto* info = GetNode().TryFind<shell::MyText>("tTaskInfo")) {
    info->SetT([key, target](shell::MyText& text) { text.SetText(shell::Text(key, target)); });
  }
  ShowSummerRewards(*this, "itemTaskRewards", step ? step->rewards : std::vector<core::RewardSlot>{});
  // The bar is capped but the text is not: a value of 50 against 40 fills the bar and reads 50/40,
  // while 30 against 40 gives 0.75.
  Find<engine::Slider>("iProgress")
      .SetValue(target > 0 ? std::min(1.0f, static_cast<float>(task->value) / static_cast<float>(target))
                           : 0);
  SetText("tProgress", base::Format("{0}/{1:N0}", task->value, target));

  const bool isDone = task->IsDone();
  SetShown("goTaskDone", isDone);
  SetShown("btGet", !isDone);
  Find<shell::MyButton>("btGet").SetInteractable(!isDone && task->IsCanGet(target));
  // Redrawing also sorts the list: finished rows go to the end, claimable ones to the front, and
  // rows in progress stay where they are.
  if (isDone) {
    GetNode().SetAsLastSibling();
  } else if (task->IsCanGet(target)) {
    GetNode().SetSiblingIndex(0);
  }
}

void ItemSummerTaskCtr::Click_GetReward() {
  const core::BeanWeekTask* task = core::FindSummerTask(list_, kind_);
  if (!task) return;
  // The step is read at the tap and named to the claim, which may still refuse it; then nothing is
  // shown.
  const int step = task->CurrentGroupId();
  const auto paid = core::ClaimSummerTaskStep(list_, kind_, step, inventory::RewardBase::InvestorProfit());
  if (!paid) return;
  std::vector<core::RewardGrant> grants;
  for (const core::SummerTaskPay& pay : *paid) grants.push_back(pay.grant);
  // The slots still show the step that was paid.
  ShowSummerGrants(*this, "itemTaskRewards", grants);
  core::DataMgr::UpdateTaskProgress();
}

}  // namespace ladle::events
