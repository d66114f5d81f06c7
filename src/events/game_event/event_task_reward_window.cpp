#include "events/game_event/event_task_reward_window.h"

#include "base/log.h"
#include "core/calendar/event_reward_grant.h"
#include "core/codes/reward_type.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "engine/draw/image.h"
#include "engine/tween/motions.h"
#include "engine/tween/tween.h"
#include "events/game_event/game_event_window.h"
#include "events/game_event/item_event_task_reward.h"
#include "events/game_event/medals.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/widgets/ui_utils.h"

namespace ladle::events {
namespace {

using core::GameEventMgr;
using core::RewardType;
using shell::ResType;
using shell::UIFlyMgr;

constexpr float kTipSeconds = 0.25f;
constexpr float kRewardDelaySeconds = 0.5f;
constexpr float kAutoCloseSeconds = 2.5f;

}  // namespace

void EventTaskRewardWindow::OnShowSetData(const Request& request) {
  SetShown("goDone", false);
  SetShown("itemEventTaskReward", true);
  const core::GameDatas::EventTask& task = *request.reward.task;
  Find<ItemEventTaskReward>("itemEventTaskReward").SetData(task.RewardType, request.reward.amount);
  SetText("tInfo", GameEventMgr::GetEventTaskInfo(task));
  if (task.RewardMedal > 0) SetSprite("goEventBadges", MedalSprite(task.RewardMedal));
  SetShown("goEventBadges", task.RewardMedal > 0);

  engine::Node& tip = Find("transRewardTip");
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
  SetShown("itemEventTaskReward", false);
  SetShown("goDone", true);
  const engine::Node& slot = Find("itemEventTaskReward");
  const engine::Vec2 from = shell::Utils::ScreenCenterOf(slot);
  switch (paid->reward.task->RewardType) {
    case RewardType::Gold:
      UIFlyMgr::CreatFlyRes(ResType::Gold, from);
      shell::AudioMgr::PlaySound("GetCoins2");
      break;
    case RewardType::Gems:
      UIFlyMgr::CreatFlyRes(ResType::Gem, from);
      core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::GemChange);
      shell::AudioMgr::PlaySound("GetGems");
      break;
    case RewardType::SmallBox:
      UIFlyMgr::CreatFlyBoxIcon(ResType::SmallBox, slot);
      break;
    case RewardType::BigBox:
      UIFlyMgr::CreatFlyBoxIcon(ResType::BigBox, slot);
      break;
    case RewardType::Boost2X:
      UIFlyMgr::CreatFlyPurBoostIcon(ResType::Pur2X, slot);
      break;
    case RewardType::Boost5X:
      UIFlyMgr::CreatFlyPurBoostIcon(ResType::Pur5X, slot);
      break;
    case RewardType::FurnitureTicket:
      UIFlyMgr::CreatFlyFurnitureTicket(from, true, UIFlyMgr::kBurstCount);
      core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::FurTicketChange);
      break;
    case RewardType::EventBox:
      UIFlyMgr::CreatFlyBoxIcon(ResType::EventBox, slot);
      break;
    default:
      break;
  }
  SetSprite("iGot", Find<engine::Image>("itemEventTaskReward/iIcon").SpriteName());
  if (paid->item) {
    if (const core::GameDatas::Equip* row = core::DataMgr::dataEquip().GetEquip(paid->item->id)) {
      SetSprite("goDone", core::Settings().GetEquipQualitySprites(row->Quality).equipBg);
      SetSprite("iGot", core::Settings().GetEquipIcon(row->IconName));
    }
  }
  if (const auto window = GameEventWindow::Instance()) window->UpdateItemsHud();
}

void EventTaskRewardWindow::AutoClose() {
  engine::ScaleTo(Find("transRewardTip"), engine::Vec2{1, 0}, kTipSeconds).OnComplete([this] {
    CloseWindow();
  });
}

}  // namespace ladle::events
