/*
 * Writes a gold reward as the amount its value comes to, and leaves the text alone for other types
 * or without a chapter.
 */
#include "events/game_event/item_event_task_reward.h"

#include "core/calendar/event_reward_grant.h"
#include "core/data/data_mgr.h"

namespace ladle::events {

void ItemEventTaskReward::UpdateHud() {
  if (Slot().type != core::RewardType::Gold || !core::DataMgr::HasChapter()) return;
  SetText("goReward/tValue", "x" + core::EventRewardGold(core::RewardCount(Slot().value)).ToDisplayString());
}

}  // namespace ladle::events
