/*
 * Completes nine event tasks with a single upgrade and follows their rewards from the queue into
 * the player's records. PayNextEventReward is called until it yields nothing, then gems, boxes,
 * tickets, boost, gold and equipment are checked, where needed against amounts read before the
 * upgrade. A kill and a new start at the end show that the payments had already been stored.
 */
#include "core/calendar/event_reward_grant.h"

#include <gtest/gtest.h>

#include "core/data/data_mgr.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "core/requests/box_requests.h"
#include "support/event_play.h"

namespace ladle::core {
namespace {

using test::EventPlay;
using test::January;

// One task of each kind of reward, all done by one upgrade.
EventPlay TasksOfEachReward() {
  // Each row asks for value 1 on target 0, which is why ReachLevel(0, 1) finishes all nine at
  // once.
  return EventPlay(
      January(19),
      {{"EventTask_0/EventTask", test::TableFile("Group TaskType TargetId TaskValue RewardType RewardValue / "
                                                 "0 0 0 1 1 5 / 1 0 0 1 3 2 / 2 0 0 1 4 1 / 3 0 0 1 11 30 / "
                                                 "4 0 0 1 14 1 / 5 0 0 1 7 1 / 6 0 0 1 5 10 / 7 0 0 1 0 2 / "
                                                 "8 0 0 1 8 1")}});
}

TEST(EventTaskRewards, EachKindIsStoredOnceAndBoxesAreKeptUnopened) {
  EventPlay game = TasksOfEachReward();
  std::vector<std::optional<RewardType>> opened;
  // The handler only notes that a box window was asked for, so a reward box that opened on payment
  // instead of being stored would leave an entry in opened.
  const auto boxWindow = HandleRequest<OpenBoxRequest>([&](const auto&) { opened.emplace_back(); });
  game.Enter();
  const Long3 gold = DataMgr::PlayerGold();
  const int tickets = DataMgr::PlayerFurnitureTicket();
  const std::size_t items = DataMgr::beanEquip().GetAllEquipBeans().size();
  game.ReachLevel(0, 1);

  std::vector<RewardType> paid;
  while (const std::optional<PaidEventReward> reward = PayNextEventReward()) {
    paid.push_back(reward->reward.task->RewardType);
    const RewardType type = reward->reward.task->RewardType;
    EXPECT_EQ(reward->item != nullptr, type == RewardType::RareEquip || type == RewardType::EpicEquip);
  }
  EXPECT_EQ(paid.size(), 9u);
  const BeanPlayer& player = DataMgr::beanPlayer();
  EXPECT_EQ(DataMgr::PlayerGems(), 5);
  EXPECT_EQ(player.HaveRewardBoxNum(), 2);
  EXPECT_EQ(player.HaveBigBoxNum(), 1);
  EXPECT_EQ(DataMgr::PlayerFurnitureTicket(), tickets + 30);
  EXPECT_EQ(DataMgr::BoxNum(BoxType::DoomsdayBox), 1);
  EXPECT_GT(player.Pur2XBoostTimeLeft(), NativeBridge::Now());
  // The gold task has a RewardValue of 2, which pays twice the income of all food rather than two
  // coins.
  EXPECT_EQ(DataMgr::PlayerGold(), gold + DataMgr::beanChapter().GetAllFoodIncome() * 2);
  EXPECT_EQ(DataMgr::beanEquip().GetAllEquipBeans().size(), items + 2);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(GameEventMgr::EventState(), EventPhase::Finished);

  // A crash after the payment brings none of it round again.
  game.Kill();
  game.Start();
  game.Enter();
  EXPECT_FALSE(PayNextEventReward());
  EXPECT_EQ(DataMgr::PlayerGems(), 5);
  EXPECT_EQ(DataMgr::beanPlayer().HaveRewardBoxNum(), 2);
}

}  // namespace
}  // namespace ladle::core
