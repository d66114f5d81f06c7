/*
 * Pays one waiting reward per call. `GameEventMgr::TakeReward` marks it as paid and stores that,
 * then the switch adds its worth to the player's stock according to the task's `RewardType`. Gems
 * and furniture tickets are also reported to analytics and announced to listeners. The result
 * tells the caller what was paid, with `gold` or `item` filled in only for those kinds.
 */
#include "core/calendar/event_reward_grant.h"

#include "core/analytics/ork_mgr.h"
#include "core/boxes/equip_grants.h"
#include "core/codes/reward_type.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"

namespace ladle::core {

// The income is read at the time of the call, so a waiting reward moves with the restaurant: an
// income of 200 and an amount of 30 give 6000.
Long3 EventRewardGold(int amount) { return DataMgr::beanChapter().GetAllFoodIncome() * amount; }

std::optional<PaidEventReward> PayNextEventReward() {
  const std::optional<EventTaskReward> reward = GameEventMgr::TakeReward();
  if (!reward) return std::nullopt;
  PaidEventReward paid{*reward, {}, nullptr};
  const int amount = reward->amount;
  BeanPlayer& player = DataMgr::beanPlayer();
  switch (reward->task->RewardType) {
    case RewardType::Gold:
      paid.gold = EventRewardGold(amount);
      DataMgr::GrantPlayerGold(paid.gold);
      break;
    case RewardType::Gems:
      DataMgr::SetPlayerGems(DataMgr::PlayerGems() + amount);
      OrkMgr::Event_gem_get(OrkGemType::event_task, amount);
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::GemChange);
      break;
    case RewardType::SmallBox:
      player.SetHaveRewardBoxNum(player.HaveRewardBoxNum() + amount);
      break;
    case RewardType::BigBox:
      player.SetHaveBigBoxNum(player.HaveBigBoxNum() + amount);
      break;
    case RewardType::Boost2X:
      player.SetPur2XBoostTime(amount);
      break;
    case RewardType::Boost5X:
      player.SetPur5XBoostTime(amount);
      break;
    case RewardType::RareEquip:
      paid.item = GrantRandomEquip(EquipQuality::Rare, /*atInitialLevel=*/true);
      break;
    case RewardType::EpicEquip:
      paid.item = GrantRandomEquip(EquipQuality::Epic, /*atInitialLevel=*/true);
      break;
    case RewardType::LegendaryEquip:
      paid.item = GrantRandomEquip(EquipQuality::Legendary, /*atInitialLevel=*/true);
      break;
    case RewardType::FurnitureTicket:
      DataMgr::SetPlayerFurnitureTicket(DataMgr::PlayerFurnitureTicket() + amount);
      OrkMgr::Event_furniture_get(OrkGemType::event_task, amount);
      ChangeNotify::OnDataChangeHandle(ChangeNotifys::FurTicketChange);
      break;
    case RewardType::EventBox:
      // Goes by the event that the reward was earned in, as this week's may already be another.
      GameEventMgr::AddBox(reward->eventId, amount);
      break;
    default:
      break;
  }
  player.Save();
  return paid;
}

}  // namespace ladle::core
