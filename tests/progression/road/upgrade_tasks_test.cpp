/*
 * Buys upgrade tasks without any window and checks what each type does to the restaurant's record,
 * which notices go out and what is paid. A table supplies one task per case, Changes() turns the
 * record into a short text, and a restart shows that the effect was stored. Two further tests
 * cover the price with its discount and mode factor, and the task that unlocks the daily deal.
 */
#include "progression/upgrades/upgrade_tasks.h"

#include <gmock/gmock.h>

#include "core/data/game_state.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_player.h"
#include "core/requests/progression_requests.h"
#include "core/requests/requests.h"
#include "core/tables/data_equip.h"
#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::progression {
namespace {

using core::ChangeNotifys;
using core::DataMgr;
using core::Long3;

// A restaurant of six desks, the first open, whose only task costs 500.
test::GameSetup WithTask(const std::string& typeAmountTarget) {
  // The argument fills the last three cells in order: type, amount and target, where the tests
  // give -1 to types that need no target.
  return {
      .tables = {
          {"DataChapter_0_0/Desk", test::TableFile("Group InitUnlock / 0 1 / 1 0 / 2 0 / 3 0 / 4 0 / 5 0")},
          {"DataChapter_0_0/UpgradeTask",
           test::TableFile("Group UpgradeCost UpgradeType UpgreadeNum UpgradeMachineGroup / 0 500 " +
                           typeAmountTarget)}}};
}

// Everything that a task can change, where it differs from a new restaurant.
std::string Changes() {
  const core::BeanChapter& chapter = DataMgr::beanChapter();
  std::string changes;
  // Adds "name=value" only where the value has moved from its starting one: 1 for multipliers, 0
  // for counts and added speeds. An untouched restaurant therefore gives an empty text.
  const auto note = [&](std::string_view name, double value, double atFirst) {
    if (value != atFirst) changes += fmt::format("{}{}={}", changes.empty() ? "" : " ", name, value);
  };
  // Starts at 1, since desk 0 is open from the beginning.
  for (int desk = 1; desk < 6; ++desk) note("desk", chapter.GetDeskUnlock(desk) ? desk : 0, 0);
  note("waiters", chapter.WaiterNum(), 0);
  note("chefs", chapter.ChefNum(), 0);
  note("places", chapter.PlaceNum(), 0);
  note("cooking", chapter.GetMakeTimeSub(1), 1);
  note("profit", chapter.GetMachineMultipleProfit(1), 1);
  note("allProfit", chapter.GetAllFoodMultiProfit(), 1);
  note("waiterSpeed", chapter.GetTaskPlayerSpeedMulti(), 0);
  note("chefSpeed", chapter.GetTaskChefSpeedMulti(), 0);
  note("guestSpeed", chapter.GetTaskGuestSpeedMulti(), 0);
  return changes;
}

TEST(UpgradeTasksTest, EachTypeChangesTheRestaurantAndTellsTheFloor) {
  using enum ChangeNotifys;
  // Amounts with fractions are treated by type: 1.9 waiters hire one and an allProfit of 2.5
  // becomes 2, while a single machine's profit keeps 2.5. Desk 5 is the last, so asking for 2 from
  // there opens it, logs one error and still sends the notice. Machine 7 does not exist and gives
  // an error alone; type 13 is bought without any effect.
  const struct {
    const char* task;
    const char* changes;
    ChangeNotifys notice = None;
    int count = 0;
    std::size_t errors = 0;
  } cases[] = {
      {"0 2.5 2", "desk=2 desk=3 desk=4", UnlockDesk},
      {"0 1.5 2", "desk=2", UnlockDesk},
      {"11 1.5 -1", "desk=1 desk=2", UnlockDesk},
      {"11 0 -1", "", UnlockDesk},
      {"0 2 5", "desk=5", UnlockDesk, 0, 1},
      {"1 2 -1", "waiters=2", CreateWaiter, 2},
      {"10 1.9 -1", "waiters=1", CreateWaiter, 1},
      {"5 3 -1", "chefs=3", CreateChef, 3},
      {"2 1.5 1", "cooking=1.5"},
      {"3 2.5 1", "profit=2.5"},
      {"3 2 7", "", None, 0, 1},
      {"6 2.5 -1", "allProfit=2"},
      {"4 0.25 -1", "waiterSpeed=0.25", PlayerSpeedUp},
      {"9 0.5 -1", "waiterSpeed=0.5", PlayerSpeedUp},
      {"7 0.5 -1", "chefSpeed=0.5", ChefSpeedUp},
      {"8 0.5 -1", "guestSpeed=0.5", GuestSpeedUp},
      {"12 2 -1", "places=2", UnlockPlace},
      {"13 2 -1", ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.task);
    test::TestGame game(WithTask(each.task));
    const test::LogCapture log;
    // Exactly the price, so the purchase succeeds in every case, even where the task then changes
    // nothing.
    DataMgr::SetPlayerGold(Long3(500));
    std::vector<std::pair<ChangeNotifys, int>> heard;
    // Plain notices are recorded with count 0 and counted ones with their number, so a notice sent
    // in the wrong form would not match.
    const auto plain =
        core::ChangeNotify::Subscribe([&](ChangeNotifys kind) { heard.emplace_back(kind, 0); });
    const auto counted = core::ChangeNotify::SubscribeCounted(
        [&](ChangeNotifys kind, int count) { heard.emplace_back(kind, count); });

    ASSERT_TRUE(BuyUpgradeTask(0));
    // The order is part of the check: gold first, then the task's own notice, then UpgradeTask.
    // Cases without a notice of their own drop the None entry.
    decltype(heard) expected{{GoldChange, 0}, {each.notice, each.count}, {UpgradeTask, 0}};
    std::erase(expected, std::pair(None, 0));
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(Changes(), each.changes);
    EXPECT_EQ(log.Errors().size(), each.errors);
    game.Restart();
    EXPECT_EQ(Changes(), each.changes);
  }
}

TEST(UpgradeTasksTest, ThePriceIsDiscountedRaisedByTheModeAndPaidOnce) {
  test::TestGame game(WithTask("1 1 -1"));
  // The equipped item takes a fifth off the price: 500 x 3 for the scene is 1500, and 1500 x 0.8 =
  // 1200.
  DataMgr::beanEquip().AddNewEquip(*DataMgr::dataEquip().GetEquip(1), false)->isEquip =
      core::EquipSlot::First;
  core::GameState::Running().sceneCoefficient = 3;
  EXPECT_EQ(UpgradeTaskPrice(0).ToDouble(), 1200);

  // One gold short is refused, and the tutorial stays due because nothing was bought.
  DataMgr::SetPlayerGold(Long3(1199));
  EXPECT_FALSE(BuyUpgradeTask(0));
  EXPECT_TRUE(IsUpgradeTutorialDue());

  // Enough for two purchases, but the second attempt and the unknown group 1 are both refused,
  // leaving 1200.
  DataMgr::SetPlayerGold(Long3(2400));
  EXPECT_EQ(FirstAffordableUpgradeTask(), 0);
  EXPECT_TRUE(BuyUpgradeTask(0));
  EXPECT_FALSE(BuyUpgradeTask(0));
  EXPECT_FALSE(BuyUpgradeTask(1));
  EXPECT_EQ(DataMgr::PlayerGold().ToDouble(), 1200);
  EXPECT_EQ(Changes(), "waiters=1");
  EXPECT_FALSE(IsUpgradeTutorialDue());
}

TEST(UpgradeTasksTest, OneTaskOfTheFourthRestaurantOpensTheDailyDeal) {
  test::TestGame game({.tables = {{"DataChapter_0_3/UpgradeTask",
                                   test::TableFile("Group UpgradeCost UpgradeType / 9 1 4 / 10 1 4")}}});
  DataMgr::LoadEntity(0, 3);
  int offers = 0;
  const auto handler = core::HandleRequest<core::AutoShowPackRequest>([&](auto&) { ++offers; });
  // Read before buying, so that the state after task 10 can be compared with it.
  const auto locked = DataMgr::beanPlayer().BuyDailyDealState();

  EXPECT_TRUE(BuyUpgradeTask(9));
  // Task 9 has the same type and cost, so it is the group number that brings the offer.
  EXPECT_EQ(offers, 0);
  EXPECT_TRUE(BuyUpgradeTask(10));
  EXPECT_EQ(offers, 1);
  EXPECT_NE(DataMgr::beanPlayer().BuyDailyDealState(), locked);
}

}  // namespace
}  // namespace ladle::progression
