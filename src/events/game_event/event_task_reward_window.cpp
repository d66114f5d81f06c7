/*
 * Shows a finished task's reward and pays it on a fixed timeline. OnShowSetData fills the tip,
 * opens it and starts the closing timer; the end of the opening starts the wait that leads to
 * GetTaskReward. After a payment the event window, if there is one, redraws its rows.
 */
#include "events/game_event/event_task_reward_window.h"

#include "core/calendar/event_reward_grant.h"
#include "core/data/data_mgr.h"
#include "core/requests/equip_requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "engine/draw/image.h"
#include "engine/tween/motions.h"
#include "engine/tween/tween.h"
#include "events/game_event/game_event_window.h"
#include "events/game_event/item_event_task_reward.h"
#include "events/game_event/medals.h"
#include "shell/audio/audio_mgr.h"

namespace ladle::events {
namespace {

using core::GameEventMgr;

constexpr float kTipSeconds = 0.25f;
constexpr float kRewardDelaySeconds = 0.5f;
// Payment comes about 0.25 + 0.5 = 0.75 seconds after the showing, which leaves some 1.75 seconds
// before the closing starts. This value must stay above that sum, or the tip would start to shut
// before the reward is paid.
constexpr float kAutoCloseSeconds = 2.5f;

}  // namespace

void EventTaskRewardWindow::OnShowSetData(const Request& request) {
  // Undoes the swap that GetTaskReward made on an earlier showing.
  SetShown("goDone", false);
  SetShown("itemEventTaskReward", true);
  // The request must carry a task. The amount shown is the request's own, not the table's
  // RewardValue.
  const core::GameDatas::EventTask& task = *request.reward.task;
  Find<ItemEventTaskReward>("itemEventTaskReward").SetData(task.RewardType, request.reward.amount);
  SetText("tInfo", GameEventMgr::GetEventTaskInfo(task));
  if (task.RewardMedal > 0) SetSprite("goEventBadges", MedalSprite(task.RewardMedal));
  SetShown("goEventBadges", task.RewardMedal > 0);

  engine::Node& tip = Find("transRewardTip");
  // A tween left from before would go on changing the scale that is set next.
  engine::KillTweens(tip);
  tip.SetScale({1, 0});
  engine::ScaleTo(tip, 1, kTipSeconds).OnComplete([this] {
    Invoke(kRewardDelaySeconds, [this] { GetTaskReward(); });
  });
  Invoke(kAutoCloseSeconds, [this] { AutoClose(); });
}

void EventTaskRewardWindow::GetTaskReward() {
  // The reward in line, which is the one shown; nothing when another window has paid it meanwhile.
  const std::optional<core::PaidEventReward> paid = core::PayNextEventReward();
  if (!paid) return;
  shell::AudioMgr::PlaySound("ForgeEquip");
  Find<ItemEventTaskReward>("itemEventTaskReward").ShowGrant({.granted = true, .gold = paid->gold});
  SetShown("itemEventTaskReward", false);
  SetShown("goDone", true);
  // The picture already on the reward is the default, and an item with a table row replaces it
  // with its own icon and its quality's background.
  SetSprite("iGot", Find<engine::Image>("itemEventTaskReward/iIcon").SpriteName());
  if (paid->item) {
    if (const core::GameDatas::Equip* row = core::DataMgr::dataEquip().GetEquip(paid->item->id)) {
      SetSprite("goDone", core::Settings().GetEquipQualitySprites(row->Quality).equipBg);
      SetSprite("iGot", core::Settings().GetEquipIcon(row->IconName));
    }
    // Opened for each paid item, even one without a table row.
    core::Open(core::GetEquipRequest{.equipId = paid->item->id, .item = *paid->item});
  }
  if (const auto window = GameEventWindow::Instance()) window->UpdateItemsHud();
}

void EventTaskRewardWindow::AutoClose() {
  engine::ScaleTo(Find("transRewardTip"), engine::Vec2{1, 0}, kTipSeconds).OnComplete([this] {
    CloseWindow();
  });
}

}  // namespace ladle::events
