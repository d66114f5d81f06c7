/*
 * Draws one event task from its own copy of the table row. SetData stores the copy and passes on
 * to SetRewardData, which ends in UpdateHud; thanks to the copy, a later call can change the
 * multiple alone.
 */
#include "events/game_event/item_event_task_ctr.h"

#include "core/calendar/game_event_mgr.h"
#include "events/game_event/item_event_task_reward.h"
#include "events/game_event/medals.h"
#include "shell/texts/my_text.h"

namespace ladle::events {

using core::GameEventMgr;

void ItemEventTaskCtr::SetData(const core::GameDatas::EventTask& row, int multiple) {
  dataEvent_ = row;
  SetRewardData(multiple);
  SetActive(true);
}

void ItemEventTaskCtr::SetRewardData(int multiple) {
  Find<ItemEventTaskReward>("itemEventTaskReward")
      .SetData(dataEvent_.RewardType, multiple * dataEvent_.RewardValue);
  Find<shell::MyText>("tInfo").SetT([group = dataEvent_.Group](shell::MyText& text) {
    text.SetText(GameEventMgr::GetEventTaskInfo(group));
  });
  UpdateHud();
}

void ItemEventTaskCtr::UpdateHud() {
  // The record is found by the task's group. Without one, the done mark, reward and medal stay as
  // they were.
  const core::BeanEventTask* record = GameEventMgr::GetEventTaskBean(dataEvent_.Group);
  if (!record) return;
  const bool isDone = record->state == core::EventTaskState::Done;
  if (dataEvent_.RewardMedal > 0) SetSprite("goEventBadges", MedalSprite(dataEvent_.RewardMedal));
  SetShown("goEventTaskDone", isDone);
  SetShown("goEventTaskReward", !isDone);
  SetShown("goEventBadges", dataEvent_.RewardMedal != 0);
}

}  // namespace ladle::events
