/*
 * Draws a challenge task from its table row, which gives the icon, reward, text and target, and
 * from its record, which gives the status and progress. SetData ties the row to an id and draws
 * it, and while enabled the row redraws on two update signals. A claim goes through the manager,
 * and the row shows a reward only if the manager returns one.
 */
#include "events/challenge/item_challenge_task_ctr.h"

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/numbers/device_format.h"
#include "core/tasks/challenge_event_mgr.h"
#include "engine/draw/label.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "inventory/rewards/item_task_ctr.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"

namespace ladle::events {
namespace {

using core::ChallengeEventMgr;
using core::TaskStatus;

// The claim's text where a task waits for it.
constexpr engine::Color kCanGet = engine::Color::Rgb(0xFFE98F);

}  // namespace

void ItemChallengeTaskCtr::Bind() { OnClick("btGetReward", &ItemChallengeTaskCtr::Click_Claim); }

void ItemChallengeTaskCtr::SetData(int taskId) {
  taskId_ = taskId;
  const core::GameDatas::ChallengeTask* task = ChallengeEventMgr::GetChallengeTask(taskId);
  // On a first call with an unknown id isInit_ stays false, so OnEnable neither subscribes nor
  // draws.
  if (!task) return;
  SetSprite("iIcon", task->IconName);
  Find<inventory::ItemTaskReward>("itemTaskReward")
      .SetData(static_cast<core::TaskRewardType>(task->RewardType), task->RewardValue);
  Find<shell::MyText>("tInfo").SetT([info = task->TaskInfo, target = task->TaskValue](shell::MyText& text) {
    text.SetText(core::InDeviceFormat(shell::Text(info, target)));
  });
  // Set before SetActive, because an OnEnable that comes from it returns early without this.
  isInit_ = true;
  UpdateHud();
  SetActive(true);
}

void ItemChallengeTaskCtr::OnEnable() {
  if (!isInit_) return;
  taskHud_ = core::DataMgr::updateTaskHud().Connect([this] { UpdateHud(); });
  challengeHud_ = ChallengeEventMgr::upDataHud().Connect([this] { UpdateHud(); });
  UpdateHud();
}

void ItemChallengeTaskCtr::OnDisable() {
  taskHud_ = {};
  challengeHud_ = {};
}

void ItemChallengeTaskCtr::UpdateHud() {
  const core::BeanTask* record = ChallengeEventMgr::GetChallengeTaskBean(taskId_);
  const core::GameDatas::ChallengeTask* task = ChallengeEventMgr::GetChallengeTask(taskId_);
  // Without a record or a table row the last look stays as it was.
  if (!record || !task) return;
  const bool isClaimed = record->status == TaskStatus::Claimed;
  const bool canClaim = record->status == TaskStatus::Completed;
  SetShown("goEventTaskDone", isClaimed);
  // A task still under way shows the button too, but it cannot be pressed until the status is
  // Completed.
  SetShown("btGetReward", !isClaimed);
  Find<engine::Button>("btGetReward").SetInteractable(canClaim);
  Find<engine::Label>("tClaim").SetColor(canClaim ? kCanGet : engine::kWhite);
  Find<inventory::ItemTaskReward>("itemTaskReward").UpdateHud();
  // A target below 1 counts as 1, which keeps the division defined. Progress 30 of 120 gives 0.25.
  Find<engine::Slider>("iProgress")
      .SetValue(static_cast<float>(record->progress) / static_cast<float>(std::max(task->TaskValue, 1)));
  SetText("tProgress", core::InDeviceFormat(base::Format("{0}/{1:N0}", record->progress, task->TaskValue)));
  // Claimable rows go to the front, claimed ones to the back, and the others keep their place.
  // Each redraw repeats the move, so of several claimable rows the last one redrawn stands first.
  if (canClaim) GetNode().SetSiblingIndex(0);
  if (isClaimed) GetNode().SetAsLastSibling();
}

void ItemChallengeTaskCtr::Click_Claim() {
  const std::optional<core::TaskClaim> claim = ChallengeEventMgr::Claim(taskId_);
  if (!claim) return;
  Find<inventory::ItemTaskReward>("itemTaskReward").ShowClaim(*claim);
  UpdateHud();
}

}  // namespace ladle::events
