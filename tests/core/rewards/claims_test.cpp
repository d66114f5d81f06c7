// The claims of task rows, pass rows and the ad track: each once, from its own state, and stored with what it
// gave.
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/billing/billing_manager.h"
#include "core/billing/purchase_reward.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_pass.h"
#include "core/records/bean_player.h"
#include "core/requests/box_requests.h"
#include "core/requests/equip_requests.h"
#include "core/requests/requests.h"
#include "core/rewards/ads_track.h"
#include "core/rewards/pass_claim.h"
#include "core/rewards/task_claim.h"
#include "core/tasks/task_mgr.h"
#include "support/box_window.h"
#include "support/native_spy.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

using test::BoxWindow;

// A header that pays a rare item, then gems, a small box and an unknown code.
test::GameSetup TaskGame() {
  // Both lists use the same rows, so a claim that leaked from the daily list into the weekly one
  // would show. Row 1, for example, asks for 10 of task type 1 and pays 5 of reward type 1, the
  // gems.
  const std::string table = test::TableFile(
      "Group TaskType TaskValue RewardType RewardValue / 0 -1 3 6 1 / 1 1 10 1 5 / 2 4 10 2 1 / 3 6 1 9 1");
  return {.tables = {{"Task/DailyTask", table}, {"Task/WeeklyTask", table}}};
}

void Complete(TaskType kind, int value) {
  guide::GuideTask.Set(1);
  DataMgr::UpdateTaskProgress(kind, value);
}

// The row is found by its id, not its position. The id must be in the list, since the result of
// the search is dereferenced unchecked.
const BeanTask& DailyTask(int id) { return *std::ranges::find(TaskMgr::dailyTaskBeans(), id, &BeanTask::id); }

TEST(TaskClaim, ACompletedTaskPaysOnceAndIsStoredWithItsGems) {
  test::TestGame game(TaskGame());
  EXPECT_FALSE(ClaimTask(TaskList::Daily, 1)) << "still running";
  Complete(TaskType::CompleteOrder, 10);
  const std::optional<TaskClaim> claim = ClaimTask(TaskList::Daily, 1);
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->type, TaskRewardType::Gems);
  EXPECT_FALSE(ClaimTask(TaskList::Daily, 1));

  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::PlayerGems(), 5);
  EXPECT_EQ(DailyTask(1).status, TaskStatus::Claimed);
  // A claim moves the header of its own list one step towards its 3, and the weekly header stays
  // at 0.
  EXPECT_EQ(DailyTask(0).progress, 1);
  EXPECT_EQ(TaskMgr::weeklyTaskBeans().at(0).progress, 0);
}

TEST(TaskClaim, ASmallBoxOfOneOpensAtOnceAndLeavesTheCount) {
  test::TestGame game(TaskGame());
  const BoxWindow window;
  Complete(TaskType::CookDish, 10);
  ASSERT_TRUE(ClaimTask(TaskList::Daily, 2));
  EXPECT_THAT(window.shown, testing::ElementsAre(BoxType::SmallBox));
  // The box is opened as part of the claim, so none is left to be counted.
  EXPECT_EQ(DataMgr::BoxNum(BoxType::SmallBox), 0);
}

TEST(TaskClaim, AnItemIsStoredBeforeItsCardIsAskedFor) {
  test::TestGame game(TaskGame());
  std::vector<int> cards;
  // The answer has to stay alive until the claim is made, because the request for the card is sent
  // from within it.
  const auto answer =
      HandleRequest<ShowGetEquipRequest>([&](const auto& request) { cards.push_back(request.equipId); });
  // The header is completed by hand, which spares the test the three claims it would otherwise
  // need.
  TaskMgr::dailyTaskBeans().at(0).status = TaskStatus::Completed;
  const std::optional<TaskClaim> claim = ClaimTask(TaskList::Daily, 0);
  ASSERT_TRUE(claim && claim->item);
  EXPECT_EQ(claim->item->quality, EquipQuality::Rare);
  const int id = claim->item->id;
  EXPECT_THAT(cards, testing::ElementsAre(id));
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::beanEquip().GetEquipsBeanBy(id).size(), 1);
}

// Reward code 9 has no grant. The row still becomes Claimed, so the task does not stay open for
// good.
TEST(TaskClaim, AnUnknownCodeGrantsNothingButCompletesTheClaim) {
  test::TestGame game(TaskGame());
  Complete(TaskType::WatchAd, 1);
  ASSERT_TRUE(ClaimTask(TaskList::Daily, 3));
  EXPECT_EQ(DailyTask(3).status, TaskStatus::Claimed);
  EXPECT_EQ(DataMgr::PlayerGems(), 0);
}

// Level 1 pays 5 gems free and item 1 on the gold track; level 2 is not reached.
test::GameSetup PassGame() {
  return {.tables = {{"Pass/Pass",
                      test::TableFile("cityId lv needStar freeRewardType freeRewardValue "
                                      "vipRewardType vipRewardValue / 0 1 2 1 5 10 1 / 0 2 3 1 9 1 9")}}};
}

TEST(PassClaim, EachTrackOfAReachedLevelOnceTheGoldOneWhenBought) {
  test::TestGame game(PassGame());
  // The level is set directly instead of being earned with stars. Level 1 is then claimable, and
  // level 2 must be refused.
  DataMgr::beanPass().GetPassBuyState(0)->passLv = 1;
  EXPECT_EQ(ClaimPassReward(2, PassTrack::Free, {}).result, PassClaimResult::Refused);
  EXPECT_EQ(ClaimPassReward(1, PassTrack::Free, {}).result, PassClaimResult::Claimed);
  EXPECT_EQ(ClaimPassReward(1, PassTrack::Free, {}).result, PassClaimResult::Refused);
  EXPECT_EQ(guide::GuidePass.Get(), 2);

  // A refusal for want of the gold pass must leave goldState at 0; otherwise the reward would be
  // lost to a player who buys the pass later.
  EXPECT_EQ(ClaimPassReward(1, PassTrack::Gold, {}).result, PassClaimResult::NeedsGoldPass);
  EXPECT_EQ(DataMgr::beanPass().GetPassState(0, 1)->goldState, 0);
  DataMgr::beanPass().SetCurrPassBuy();
  EXPECT_EQ(ClaimPassReward(1, PassTrack::Gold, {}).result, PassClaimResult::Claimed);

  game.Kill();
  game.Start();
  // The 5 gems and the one item are checked along with both states, so that neither a reward
  // without its mark nor a mark without its reward can have been stored.
  EXPECT_EQ(DataMgr::PlayerGems(), 5);
  const PassAttr& state = *DataMgr::beanPass().GetPassState(0, 1);
  EXPECT_EQ(std::pair(state.freeState, state.goldState), std::pair(1, 1));
  const EquipItems items = DataMgr::beanEquip().GetEquipsBeanBy(1);
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items.front()->lv, 0);
}

TEST(PassClaim, TheGoldPassesGemsAreReportedUnderItsProduct) {
  test::TestGame game(PassGame());
  test::NativeSpy spy;
  // Level 2 pays 9 gems on either track, so the two events differ only in their source and
  // product.
  DataMgr::beanPass().GetPassBuyState(0)->passLv = 2;
  DataMgr::beanPass().SetCurrPassBuy();
  ASSERT_EQ(ClaimPassReward(2, PassTrack::Free, {}).result, PassClaimResult::Claimed);
  ASSERT_EQ(ClaimPassReward(2, PassTrack::Gold, {}).result, PassClaimResult::Claimed);

  const PurchaseData* pass = BillingManager::FindById(kAreaPassProducts[0]);
  // The name must not be empty, or the last check would also pass for an event that names no
  // product.
  ASSERT_TRUE(pass && !pass->name.empty());
  const std::vector<std::string> sent = spy.Take("Event_gem_get");
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_TRUE(sent[0].ends_with("|free_pass|9||")) << sent[0];
  EXPECT_TRUE(sent[1].ends_with("|gold_pass|9||" + pass->name)) << sent[1];
}

// Milestones at 1 ad (5 gems) and 3 (two small boxes); a week of 4.
test::GameSetup TrackGame() {
  return {.tables = {
              {"Advert/AdsDailyReward",
               test::TableFile("index needNum rewardType rewardVal / 0 1 1 5 / 1 3 3 2")},
              {"Advert/AdsWeeklyReward", test::TableFile("index needNum rewardType rewardVal / 0 4 4 1")}}};
}

TEST(AdsTrack, FiveAdsADayThreeMinutesApartEachStoredAtOnce) {
  test::TestGame game(TrackGame());
  NativeBridge::SetUseSdk(false);  // so that an ad completes at once
  int watched = 0;
  WatchTrackAd([&] { ++watched; });
  EXPECT_FALSE(CanWatchTrackAd());
  EXPECT_NEAR(TrackAdCooldownLeft().TotalSeconds(), 180, 1);
  game.Kill();
  game.Start();
  NativeBridge::SetUseSdk(false);
  EXPECT_EQ(DataMgr::beanPlayer().TotalTodayWatchAdCount(), 1);

  // Six more tries follow the first ad, each after 181 seconds and so just past the wait of 180.
  // Four of them succeed, which makes five, and the last two are refused without running the
  // callback.
  for (int ad = 1; ad < 7; ++ad) {
    game.Run(181);
    WatchTrackAd([&] { ++watched; });
  }
  EXPECT_EQ(watched, 5);
  EXPECT_EQ(DataMgr::beanPlayer().TotalTodayWatchAdCount(), kTrackAdsPerDay);
  // The wait is over here as well, so it is the daily limit that still refuses.
  game.Run(181);
  EXPECT_FALSE(CanWatchTrackAd());
}

TEST(AdsTrack, AClockSetBackLeavesTheWaitNoLongerThanItsMinutes) {
  test::TestGame game(TrackGame());
  NativeBridge::SetUseSdk(false);
  WatchTrackAd({});
  // Measured against the stored time, two hours back would make the wait two hours and three
  // minutes. It is limited to the usual 180 seconds.
  game.RestartAt(game.setup.now.AddHours(-2));
  EXPECT_NEAR(TrackAdCooldownLeft().TotalSeconds(), 180, 1);
}

TEST(AdsTrack, AMilestoneClaimsOnceWhenReached) {
  test::TestGame game(TrackGame());
  const BoxWindow window;
  // Two ads are enough for the first milestone, which needs 1, and not for the second, which needs
  // 3.
  DataMgr::beanPlayer().SetTotalTodayWatchAdCount(2);
  EXPECT_TRUE(CanClaimAdsMilestone(0));
  EXPECT_FALSE(ClaimAdsMilestone(1)) << "needs a third ad";
  ASSERT_TRUE(ClaimAdsMilestone(0));
  EXPECT_FALSE(ClaimAdsMilestone(0));
  DataMgr::beanPlayer().SetTotalTodayWatchAdCount(3);
  ASSERT_TRUE(ClaimAdsMilestone(1));
  // The milestone gives two boxes but opens one window. The other box stays in the count, which is
  // 1 after the restart.
  EXPECT_THAT(window.shown, testing::ElementsAre(BoxType::SmallBox));

  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::PlayerGems(), 5);
  EXPECT_EQ(DataMgr::BoxNum(BoxType::SmallBox), 1);
  EXPECT_EQ(AdsMilestoneState(1)->state, 1);
  EXPECT_FALSE(ClaimAdsMilestone(1));
}

TEST(AdsTrack, TheWeekPaysABigBoxOnceItsAdsAreReached) {
  test::TestGame game(TrackGame());
  const BoxWindow window;
  DataMgr::beanPlayer().SetTotalWeekWatchAdCount(3);
  EXPECT_FALSE(ClaimWeeklyAdsReward());
  DataMgr::beanPlayer().SetTotalWeekWatchAdCount(9);
  // The number shown stops at the week's target, so 9 ads read as 4.
  EXPECT_EQ(WeeklyAdsShown(), 4);
  ASSERT_TRUE(ClaimWeeklyAdsReward());
  EXPECT_FALSE(ClaimWeeklyAdsReward());
  EXPECT_THAT(window.shown, testing::ElementsAre(BoxType::BigBox));
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::beanPlayer().GetAdsWeeklyRewardBean().state, 1);
  // The single big box was opened by the claim, so the stored count is 0, and the stored state of
  // 1 marks the week as paid.
  EXPECT_EQ(DataMgr::BoxNum(BoxType::BigBox), 0);
}

}  // namespace
}  // namespace ladle::core
