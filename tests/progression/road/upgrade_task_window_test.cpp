/*
 * Opens the upgrade window over restaurants with chosen task lists and buys by tapping the cards.
 * It covers which tasks are listed, the tutorial's arrow, the notice that all is bought, and the
 * piggy bank that purchases fill. The helpers find a card by its position, so they rely on the
 * cards keeping the order of the task groups.
 */
#include "progression/upgrades/upgrade_task_window.h"

#include <numeric>

#include "core/data/piggy_bank.h"
#include "core/notify/change_notify.h"
#include "engine/draw/rig.h"
#include "progression/road/road_test.h"

namespace ladle::progression {
namespace {

using core::DataMgr;
using core::Long3;

class UpgradeTaskWindowTest : public test::RoadTest {
 protected:
  // The tasks are numbered from 1, and cost 10 each.
  void OpenWithTasks(int count, int gold) {
    std::string tasks;
    for (int group = 1; group <= count; ++group) tasks += fmt::format("{} 10 4 1 / ", group);
    LoadRestaurant(tasks);
    MakeWindow("UpgradeTaskWindow");
    // Set after LoadRestaurant, which empties the gold.
    DataMgr::SetPlayerGold(Long3(gold));
    game.Run(1);
    core::Open(core::UpgradeTaskRequest{});
    Settle();
  }

  std::vector<ItemUpgradeTaskCtr*> Cards() const { return window->GetAll<ItemUpgradeTaskCtr>(); }

  std::vector<int> Listed() const {
    std::vector<int> groups;
    for (const auto* card : Cards()) {
      // Cards of bought tasks may remain in the tree but inactive, so only active ones count as
      // listed.
      if (card->GetNode().IsActive()) groups.push_back(card->GroupId());
    }
    return groups;
  }

  void Buy(int group) {
    // Group 1 is card 0. Bought cards keep their place, which lets successive purchases use the
    // same arithmetic.
    Tap(Cards().at(group - 1)->Find("btUpgrade"));
    game.Run(1);
  }
};

TEST_F(UpgradeTaskWindowTest, ListsTheFirstThirtyThatAreForSale) {
  OpenWithTasks(45, 9);
  std::vector<int> expected(30);
  std::iota(expected.begin(), expected.end(), 1);
  // With 9 gold against a price of 10 the tap changes nothing.
  Buy(3);
  EXPECT_EQ(Listed(), expected);
  EXPECT_FALSE(Shows("viewPiggyBank"));

  DataMgr::SetPlayerGold(Long3(10));
  Buy(3);
  std::erase(expected, 3);
  // The list refills from the 45 tasks: 3 leaves and 31 joins at the end, so 30 are still shown.
  expected.push_back(31);
  EXPECT_EQ(Listed(), expected);
  EXPECT_EQ(Gold(), "0");
  EXPECT_FALSE(Shows("tUpgradeMax"));
}

// The first restaurant's tutorial: its first task points the way until one is bought.
TEST_F(UpgradeTaskWindowTest, TheFirstTaskPointsTheWayUntilAnyIsBought) {
  LoadRestaurant("0 10 4 1 / 1 10 4 1");
  MakeWindow("UpgradeTaskWindow");
  DataMgr::SetPlayerGold(Long3(10));
  game.Run(1);
  core::Open(core::UpgradeTaskRequest{});
  Settle();
  // The arrow belongs to task 0, yet buying task 1 with the only 10 gold also removes it.
  const auto cards = Cards();
  ASSERT_EQ(cards.size(), 2);
  EXPECT_TRUE(cards[0]->Find("guideArrow").IsActiveInHierarchy());
  EXPECT_FALSE(cards[1]->Find("guideArrow").IsActiveInHierarchy());

  Tap(cards[1]->Find("btUpgrade"));
  Settle();
  EXPECT_FALSE(cards[0]->Find("guideArrow").IsActiveInHierarchy());
}

// No card is ever built, so a gold change during the tutorial finds none to ask.
TEST_F(UpgradeTaskWindowTest, ARestaurantWithoutTasksIsAllBoughtAndHearsGoldInPeace) {
  OpenWithTasks(0, 0);
  DataMgr::SetPlayerGold(Long3(100));
  Settle();
  EXPECT_TRUE(Cards().empty());
  EXPECT_TRUE(Shows("tUpgradeMax"));
}

TEST_F(UpgradeTaskWindowTest, PurchasesFillThePiggyBankWhichOpensByItselfOnce) {
  const auto handler = core::HandleRequest<core::PiggyBankRequest>(Noting("opened"));
  core::PiggyBankState.Set(1);
  // Each purchase adds 5 gems. From 6 below capacity the first leaves it 1 short, the second would
  // overshoot by 4 and is cut to capacity, and the third adds nothing.
  core::PiggyBankHasNum.Set(core::PiggyBankCapacity() - 6);
  OpenWithTasks(3, 30);
  const auto& pig = window->Find<engine::Rig>("pigAnimation");

  Buy(1);
  EXPECT_EQ(TextOf("tPiggyBankGems"), std::to_string(core::PiggyBankCapacity() - 1));
  EXPECT_EQ(pig.CurrentClip(), "daiji");
  EXPECT_FALSE(Shows("btOpenPiggyBank"));

  Buy(2);
  Buy(3);
  EXPECT_EQ(TextOf("tPiggyBankGems"), std::to_string(core::PiggyBankCapacity()));
  EXPECT_EQ(pig.CurrentClip(), "man");
  EXPECT_TRUE(Shows("btOpenPiggyBank"));
  // Noted once, although the bank was already full at the third purchase.
  EXPECT_EQ(Noted(), "opened");
  EXPECT_TRUE(Shows("tUpgradeMax"));
}

}  // namespace
}  // namespace ladle::progression
