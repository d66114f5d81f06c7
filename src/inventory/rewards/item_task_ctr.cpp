/*
 * Draws one row of the task window with its reward slot, and turns a click on the button into a
 * claim. SetData stores the list and the id; UpdateHud then looks up the live record and the table
 * row afresh, so no pointer to a record is kept between redraws. The row redraws on SetData, on
 * being enabled, on the task signal and after a claim.
 */
#include "inventory/rewards/item_task_ctr.h"

#include <algorithm>

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/numbers/device_format.h"
#include "core/tasks/task_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"

namespace ladle::inventory {
namespace {

using core::TaskRewardType;

struct TaskRow {
  std::string info;
  int target = 0;
  TaskRewardType rewardType{};
  int rewardValue = 0;
};

// Brings a row of either table into one shape and copies its text. An id that the table lacks
// gives nullopt, on which SetData and UpdateHud stop early.
std::optional<TaskRow> RowOf(core::TaskList list, int taskId) {
  const auto of = [](const auto* row) -> std::optional<TaskRow> {
    if (!row) return std::nullopt;
    return TaskRow{row->TaskInfo, row->TaskValue, static_cast<TaskRewardType>(row->RewardType),
                   row->RewardValue};
  };
  return list == core::TaskList::Weekly ? of(core::TaskMgr::GetWeeklyTask(taskId))
                                        : of(core::TaskMgr::GetDailyTask(taskId));
}

std::string_view IconOf(TaskRewardType type) {
  switch (type) {
    case TaskRewardType::Gold:
      return "icons/coins";
    case TaskRewardType::Gems:
      return "icons/gems";
    case TaskRewardType::SmallBox:
      return "boxes/small";
    case TaskRewardType::BigBox:
      return "boxes/big";
    case TaskRewardType::Boost2X:
      return "icons/bolt";
    case TaskRewardType::Boost5X:
      return "emoji:🚀";
    case TaskRewardType::RareEquip:
    case TaskRewardType::EpicEquip:
      return "icons/gift";
  }
  return "";
}

std::string_view CellOf(TaskRewardType type) {
  if (type == TaskRewardType::RareEquip) return "ui/cell:leaf";
  if (type == TaskRewardType::EpicEquip) return "ui/cell:sky";
  return "ui/cell:butter";
}

}  // namespace

void ItemTaskReward::SetData(TaskRewardType type, int value) {
  type_ = type;
  value_ = value;
  // The type may be a cast of a raw table number, so it is checked here: anything below 0 or past
  // EpicEquip hides the slot and draws nothing.
  const bool known = static_cast<int>(type) >= 0 && type <= TaskRewardType::EpicEquip;
  SetShown("goIcon", known);
  if (!known) return;
  SetSprite("goIcon", CellOf(type));
  SetSprite("goIcon/iIcon", IconOf(type));
  std::string text;
  // The range test relies on the order of the codes. Five gems read "x5" and a boost of 15 reads
  // "15m". Other codes clear what a reused slot showed before, and UpdateHud then writes the gold
  // amount.
  if (type >= TaskRewardType::Gems && type <= TaskRewardType::BigBox) text = base::Format("x{0}", value);
  if (type == TaskRewardType::Boost2X || type == TaskRewardType::Boost5X) text = base::Format("{0}m", value);
  SetText("goIcon/tValue", core::InDeviceFormat(text));
  UpdateHud();
}

void ItemTaskReward::UpdateHud() {
  if (type_ == TaskRewardType::Gold)
    SetText("goIcon/tValue", "x" + core::TaskRewardGold(value_).ToDisplayString());
}

// Goes by the type in the claim, not by type_. Boxes and equipment fall to the default and show
// nothing here.
void ItemTaskReward::ShowClaim(const core::TaskClaim& claim) const {
  using shell::UIFlyMgr;
  switch (claim.type) {
    case TaskRewardType::Gold:
      UIFlyMgr::CreatFlyRes(shell::ResType::Gold);
      shell::AudioMgr::PlaySound(shell::SoundName::GetCoins2);
      break;
    case TaskRewardType::Gems:
      UIFlyMgr::CreatFlyRes(shell::ResType::Gem);
      shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
      break;
    case TaskRewardType::Boost2X:
    case TaskRewardType::Boost5X:
      UIFlyMgr::CreatFlyPurBoostIcon(
          claim.type == TaskRewardType::Boost2X ? shell::ResType::Pur2X : shell::ResType::Pur5X, GetNode());
      break;
    default:
      break;
  }
}

void ItemTaskCtr::Bind() {
  itemTaskReward_ = Find<ItemTaskReward>("itemTaskReward");
  OnClick("btGet", &ItemTaskCtr::Click_GetReward);
}

void ItemTaskCtr::OnEnable() {
  // Before the first successful SetData there is no task to draw, so the signal is not connected
  // either.
  if (!isInit_) return;
  taskHud_ = core::DataMgr::updateTaskHud().Connect([this] { UpdateHud(); });
  UpdateHud();
}

void ItemTaskCtr::SetData(core::TaskList list, const core::BeanTask& task) {
  list_ = list;
  taskId_ = task.id;
  const std::optional<TaskRow> row = RowOf(list, task.id);
  if (!row) return;
  Find<shell::MyText>("tTaskInfo").SetT([info = row->info, target = row->target](shell::MyText& text) {
    text.SetText(core::InDeviceFormat(shell::Text(info, target)));
  });
  itemTaskReward_->SetData(row->rewardType, row->rewardValue);
  UpdateHud();
  // The first data can arrive after OnEnable has already returned early, so an active row connects
  // here. From then on OnEnable and OnDisable manage the subscription.
  if (!isInit_ && GetNode().IsActiveInHierarchy())
    taskHud_ = core::DataMgr::updateTaskHud().Connect([this] { UpdateHud(); });
  isInit_ = true;
}

// Null when the list holds no such id. Use the result at once, since it points into a list whose
// records can be replaced.
const core::BeanTask* ItemTaskCtr::Task() const {
  auto& tasks =
      list_ == core::TaskList::Weekly ? core::TaskMgr::weeklyTaskBeans() : core::TaskMgr::dailyTaskBeans();
  const auto found = std::ranges::find(tasks, taskId_, &core::BeanTask::id);
  return found == tasks.end() ? nullptr : &*found;
}

void ItemTaskCtr::UpdateHud() {
  const core::BeanTask* task = Task();
  const std::optional<TaskRow> row = RowOf(list_, taskId_);
  if (!task || !row) return;
  itemTaskReward_->UpdateHud();
  // A target of 0 would divide by zero, so at least 1 is used. Progress 3 of 12 gives 0.25, while
  // the text keeps the table's own target.
  const int target = std::max(row->target, 1);
  Find<engine::Slider>("iProgress").SetValue(static_cast<float>(task->progress) / static_cast<float>(target));
  SetText("iProgress/tValue", core::InDeviceFormat(base::Format("{0}/{1:N0}", task->progress, row->target)));
  const bool claimed = task->status == core::TaskStatus::Claimed;
  SetShown("goTaskDone", claimed);
  SetShown("btGet", !claimed);
  // An unfinished task keeps its button in view but disabled; only Completed can be clicked.
  Find<engine::Button>("btGet").SetInteractable(task->status == core::TaskStatus::Completed);
  if (task->type == core::TaskType::Header) return;
  // Claimable rows rise to the top of their list, claimed ones sink to the bottom.
  if (task->status == core::TaskStatus::Completed) GetNode().SetSiblingIndex(0);
  if (claimed) GetNode().SetAsLastSibling();
}

void ItemTaskCtr::Click_GetReward() {
  const std::optional<core::TaskClaim> claim = core::ClaimTask(list_, taskId_);
  if (!claim) return;
  // The effects start before UpdateHud, which moves a claimed row to the end of its siblings.
  itemTaskReward_->ShowClaim(*claim);
  UpdateHud();
}

}  // namespace ladle::inventory
