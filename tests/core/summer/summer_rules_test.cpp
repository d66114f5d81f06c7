// The summer claims, dives and catches: each pays what the rules allow, once, and stores it as it pays.
#include <gtest/gtest.h>

#include "core/data/data_mgr.h"
#include "core/summer/bean_summer_pass_mgr.h"
#include "core/summer/summer_dive.h"
#include "core/summer/summer_event_mgr.h"
#include "core/summer/summer_fishing.h"
#include "core/summer/summer_pass_claim.h"
#include "core/summer/summer_task_claim.h"
#include "support/event_play.h"

namespace ladle::core {
namespace {

using test::EventPlay;
using test::January;
using test::TableFile;

// Enters the summer event on 8 January with small tables of its own, so that the amounts in the
// tests can be worked out from the rows below. The static helpers read the current counts at each
// call, which lets a test use them again after the game was killed and started.
class SummerRules : public testing::Test {
 protected:
  // Rewards are written as type,value pairs parted by semicolons. The fish add a third number, the
  // weight of that reward; the weights of one fish add up to 100, and so do the normalRate and the
  // advancedRate columns over all six fish.
  EventPlay game_{
      January(8),
      {{"SummerEvent/SummerPass",
        TableFile(
            "lv needExp freeRewardType freeRewardValue silverRewardType silverRewardValue goldRewardType "
            "goldRewardValue / 1 60 23 3 1 50 14 1 / 2 80 21 4 24 2 1 100 / 3 100 1 10 21 8 6 10 / "
            "4 120 3 1 4 1 24 5 / 5 140 5 10 15 100 10 642")},
       {"SummerEvent/DiveEvent",
        TableFile("id targetDistance reward / 0 5 1,10 / 1 12 23,3;22,40 / 2 20 3,1")},
       {"SummerEvent/Fish",
        TableFile("id fishName normalRate advancedRate reward / 0 sardine 40 10 22,10,50;1,2,30;11,5,20 / "
                  "1 clownfish 28 20 22,20,40;21,1,35;1,4,25 / 2 pufferfish 17 28 21,2,40;15,15,30;5,5,30 / "
                  "3 octopus 10 24 3,1,45;21,4,30;1,15,25 / 4 shark 4 13 7,1,45;4,1,25;1,40,30 / "
                  "5 whale 1 5 14,1,50;8,1,30;1,100,20")},
       {"SummerEvent/SummerTaskWeek",
        TableFile("groupId taskType taskValue reward / 0 0 150 22,80;23,3 / 1 0 500 22,120;21,5 / "
                  "2 0 1100 22,200;24,3")}}};

  void SetUp() override {
    game_.Enter();
    // Starting from zero lets the tests compare gems with plain totals.
    DataMgr::SetPlayerGems(0);
  }

  static int Baits() { return SummerEventMgr::SummerBaitNormalNum.Get(); }
  static int Premium() { return SummerEventMgr::SummerBaitPremiumNum.Get(); }
  static int Oxygen() { return SummerEventMgr::SummerOxygenNum(); }
  static int Depth() { return SummerEventMgr::SummerDivingMeter.Get(); }
  static SummerPassBuyState Pass() { return BeanSummerPassMgr::GetPassBuyState(); }
};

TEST_F(SummerRules, ThreeDivesPassOneMilestoneEachAndPayAtTheTap) {
  SummerEventMgr::SetSummerOxygenNum(15);
  const struct {
    int depth, oxygen, gems, baits, exp;
    // A metre costs one oxygen and a dive stops at the next milestone. From 15 oxygen the first
    // goes to 5 and leaves 10, the second to 12 and leaves 3. The third uses those 3 to reach 15,
    // short of the milestone at 20, so it pays nothing.
    bool paid;
  } dives[] = {{5, 10, 10, 0, 0, true}, {12, 3, 10, 3, 40, true}, {15, 0, 10, 3, 40, false}};
  for (const auto& dive : dives) {
    const auto result = Dive({});
    ASSERT_TRUE(result);
    // The milestone is null for a dive that ends between two of them.
    EXPECT_EQ(result->milestone != nullptr, dive.paid);
    // Killed straight after the tap: the dive is booked whole.
    game_.Kill();
    game_.Start();
    // Depth, oxygen and rewards are compared together, so a dive stored only in part would show.
    EXPECT_EQ(std::tuple(Depth(), Oxygen(), DataMgr::PlayerGems(), Baits(), Pass().passExp),
              std::tuple(dive.depth, dive.oxygen, dive.gems, dive.baits, dive.exp));
  }
  EXPECT_FALSE(CanDive());
  EXPECT_FALSE(Dive({}));

  // Oxygen that arrives later waits for the next dive; at the bottom no dive starts.
  SummerEventMgr::SetSummerOxygenNum(100);
  EXPECT_TRUE(CanDiveToReward());
  EXPECT_EQ(Dive({})->toDepth, 20);
  // From 15 to 20 takes 5 of the 100; the rest is kept.
  EXPECT_EQ(Oxygen(), 95);
  // 20 is the last target in the table, so the remaining 95 oxygen opens no further dive.
  EXPECT_FALSE(CanDive());
  EXPECT_FALSE(CanDiveToReward());
}

TEST_F(SummerRules, ALevelPaysOnlyWhatThePassAllows) {
  const auto claim = [](int lv, SummerPassTrack track) {
    return ClaimSummerPassReward(lv, track, {}).result;
  };
  // Level 1 needs 60 experience and there is none yet.
  EXPECT_EQ(claim(1, SummerPassTrack::Free), SummerClaimResult::Refused);
  BeanSummerPassMgr::AddSummerPassExp(60);
  // A level that is reached but whose track is not bought has its own answer, apart from Refused.
  EXPECT_EQ(claim(1, SummerPassTrack::Silver), SummerClaimResult::NeedsPass);
  EXPECT_EQ(claim(1, SummerPassTrack::Free), SummerClaimResult::Claimed);
  EXPECT_EQ(claim(1, SummerPassTrack::Free), SummerClaimResult::Refused);
  EXPECT_EQ(claim(2, SummerPassTrack::Free), SummerClaimResult::Refused);
  // The table ends at level 5; a level beyond it is refused like one not reached.
  EXPECT_EQ(claim(9, SummerPassTrack::Free), SummerClaimResult::Refused);
  game_.Kill();
  game_.Start();
  EXPECT_EQ(Baits(), 3);
  // The claimed mark is stored along with the 3 baits, so a restart does not open the claim again.
  EXPECT_EQ(BeanSummerPassMgr::GetPassState(1)->freeState, 1);

  BeanSummerPassMgr::SetPassBuy(OrkGemType::summer_silver_pass);
  EXPECT_EQ(claim(1, SummerPassTrack::Silver), SummerClaimResult::Claimed);
  EXPECT_EQ(claim(1, SummerPassTrack::Silver), SummerClaimResult::Refused);
  // Level 1 pays 50 gems on the silver track, and the refused second claim added nothing.
  EXPECT_EQ(DataMgr::PlayerGems(), 50);
}

TEST_F(SummerRules, TheRedeemBuysExactlyTheNextLevelOncePerOpening) {
  // One gem buys five experience, rounded to the nearest gem: 12 / 5 = 2.4 gives 2, 13 / 5 = 2.6
  // gives 3.
  for (const auto& [residue, cost] : {std::pair{2, 0}, {3, 1}, {12, 2}, {13, 3}, {20, 4}})
    EXPECT_EQ(SummerRedeemCost(residue), cost) << residue;

  BeanSummerPassMgr::AddSummerPassExp(40);
  DataMgr::SetPlayerGems(3);
  SummerPassRedeem redeem;
  EXPECT_EQ(redeem.Redeem(), SummerRedeemResult::Refused);  // never opened
  // 60 - 40 leaves 20 experience to level 1, which costs 4 gems.
  EXPECT_EQ(redeem.Open(), 4);
  // Failing for lack of gems does not use up the opening, so the next try needs no new Open.
  EXPECT_EQ(redeem.Redeem(), SummerRedeemResult::NotEnoughGems);
  DataMgr::SetPlayerGems(10);
  // Experience that came in meanwhile lowers the price paid.
  BeanSummerPassMgr::AddSummerPassExp(5);
  EXPECT_EQ(redeem.Redeem(), SummerRedeemResult::Redeemed);
  EXPECT_EQ(redeem.Redeem(), SummerRedeemResult::Refused);
  // With 45 experience 15 are missing, so 3 of the 10 gems go, not the 4 quoted at the opening.
  // The level is reached exactly, with no experience left over.
  EXPECT_EQ(std::tuple(DataMgr::PlayerGems(), Pass().passLv, Pass().passExp), std::tuple(7, 1, 0));

  // Levels 2 to 5 need 80 + 100 + 120 + 140 = 440, so 1000 finishes the pass.
  BeanSummerPassMgr::AddSummerPassExp(1000);
  ASSERT_TRUE(BeanSummerPassMgr::IsPassFinish());
  redeem.Open();
  // Even a fresh opening buys nothing once there is no next level, and the gems stay.
  EXPECT_EQ(redeem.Redeem(), SummerRedeemResult::Refused);
  EXPECT_EQ(DataMgr::PlayerGems(), 7);
}

TEST_F(SummerRules, AChainStepPaysOnceOnlyUndoneAndReached) {
  const auto claim = [](int step) {
    return ClaimSummerTaskStep(SummerTaskTab::Weekly, TaskType::UpgradeMachine, step, {}).has_value();
  };
  // One short of the first step's 150.
  DataMgr::UpdateTaskProgress(TaskType::UpgradeMachine, 149);
  EXPECT_FALSE(claim(0));
  // 1701 is beyond even the third step's 1100, so the refusal that follows can come only from the
  // order of the steps.
  DataMgr::UpdateTaskProgress(TaskType::UpgradeMachine, 1701);
  EXPECT_FALSE(claim(1));  // not the current step
  EXPECT_TRUE(claim(0));
  // The lists drawn anew under a row that still shows the second step: its claim finds nothing to pay.
  const std::vector<BeanWeekTask> kept = BeanSummerTaskMgr::weeklyTaskBeans();
  BeanSummerTaskMgr::ClearData();
  EXPECT_FALSE(claim(1));
  BeanSummerTaskMgr::weeklyTaskBeans() = kept;
  for (int step = 1; step < 3; ++step) EXPECT_TRUE(claim(step)) << step;
  EXPECT_FALSE(claim(2));
  // The weekly table has rows for one task type only, so this type has no chain to pay from.
  EXPECT_FALSE(ClaimSummerTaskStep(SummerTaskTab::Weekly, TaskType::CompleteOrder, 0, {}));
  game_.Kill();
  game_.Start();
  EXPECT_TRUE(FindSummerTask(SummerTaskTab::Weekly, TaskType::UpgradeMachine)->IsDone());
  // The steps give 80 + 120 + 200 = 400 experience. Levels 1 to 4 take 60 + 80 + 100 + 120 = 360,
  // which leaves 40. The 3 baits, 5 oxygen and 3 premium baits are the second reward of each step.
  EXPECT_EQ(std::tuple(Pass().passLv, Pass().passExp, Baits(), Oxygen(), Premium()),
            std::tuple(4, 40, 3, 5, 3));
}

TEST_F(SummerRules, AnEarlierPassPaysWhatOutlastsItsEventOnceAndStoresItsBoxes) {
  // Exactly level 1, so only that row can be owed later.
  BeanSummerPassMgr::AddSummerPassExp(60);
  BeanSummerPassMgr::SetPassBuy(OrkGemType::summer_gold_pass);
  // The free bait and the unbought silver are not recorded; the gold event box is.
  game_.RestartAt(January(8 + 35));
  const std::vector<SummerEndReward> due = SummerEndRewards();
  ASSERT_EQ(due.size(), 1);
  EXPECT_EQ(due[0].reward.type, RewardType::EventBox);

  // Read before the claim, since the check below is on the difference.
  const int boxes = SummerEventMgr::HaveSummerBoxNum.Get();
  EXPECT_EQ(ClaimSummerEndRewards({}).size(), 1);
  EXPECT_TRUE(ClaimSummerEndRewards({}).empty());
  game_.Kill();
  game_.Start();
  EXPECT_EQ(SummerEventMgr::HaveSummerBoxNum.Get(), boxes + 1);
  // After the restart nothing is due, so the claim was stored together with the box.
  EXPECT_FALSE(BeanSummerPassMgr::HasEndReward());
}

TEST_F(SummerRules, ACatchSpendsTheBaitAndPaysInOneStep) {
  const struct {
    BaitType bait;
    double roll;
    int fish;
  } draws[] = {{BaitType::Normal, 0.6, 1},
               {BaitType::Normal, 0.999, 5},
               {BaitType::Premium, 0.6, 3},
               {BaitType::Normal, 0.4, 1},
               {BaitType::Normal, 0, 0}};
  // The roll runs along the summed rates. Normal bait has 40, 68, 85, 95, 99, 100, so 0.6 falls to
  // fish 1 and 0.999 to fish 5; premium has 10, 30, 58, 82, so 0.6 gives fish 3. A roll right on a
  // border, 0.4, belongs to the next fish.
  for (const auto& draw : draws) EXPECT_EQ(DrawFish(draw.bait, draw.roll, 0), draw.fish) << draw.roll;
  // Fish 1 has weights 40, 35 and 25: 0.8 is past 75 and takes the third reward. For fish 3, 0.5
  // lies between 45 and 75 and takes the second.
  EXPECT_EQ(DrawFishReward(1, 0.8)->type, RewardType::Gems);
  EXPECT_EQ(DrawFishReward(3, 0.5)->type, RewardType::Oxygen);
  EXPECT_EQ(DrawFishReward(3, 0.5)->value, 4);

  // Without bait there is no catch, whatever the rolls.
  EXPECT_FALSE(CatchFish(BaitType::Normal, 0.6, 0.8, 0, {}));
  SummerEventMgr::AddSummerItemNum(SummerItem::NormalBait, 1);
  SummerEventMgr::AddSummerItemNum(SummerItem::PremiumBait, 1);
  EXPECT_EQ(CatchFish(BaitType::Normal, 0.6, 0.8, 0, {})->fishId, 1);
  EXPECT_EQ(CatchFish(BaitType::Premium, 0.6, 0.5, 1, {})->fishId, 3);
  game_.Kill();
  game_.Start();
  // Both baits are gone, and the 4 gems of fish 1 and 4 oxygen of fish 3 are each paid once.
  EXPECT_EQ(std::tuple(Baits(), Premium(), DataMgr::PlayerGems(), Oxygen()), std::tuple(0, 0, 4, 4));
  EXPECT_FALSE(CatchFish(BaitType::Premium, 0.6, 0.5, 1, {}));
}

}  // namespace
}  // namespace ladle::core
