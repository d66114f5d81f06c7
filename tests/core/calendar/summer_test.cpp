/*
 * Runs the summer week, days 8 to 14, and checks what its end clears and what must outlive it.
 * Experience raises the pass level, and unclaimed pass rewards are kept under SummerEndPassReward
 * with the week number of their event, until ClearEndReward makes room for those of another
 * summer. Further cases cover an entry that the end of the week overtakes, clocks that go back,
 * and the daily and weekly tasks. Kills and restarts between the steps show that the state comes
 * from storage.
 */
#include <gtest/gtest.h>

#include "base/json_mapping.h"
#include "core/calendar/event_transition.h"
#include "core/requests/event_requests.h"
#include "core/requests/requests.h"
#include "core/summer/bean_summer_pass_mgr.h"
#include "core/summer/bean_summer_task_mgr.h"
#include "support/event_play.h"

namespace ladle::core {
namespace {

using test::EventPlay;
using test::January;

// The summer event returns after five weeks: 35 days after day 8 is day 43, in week 59.
constexpr int kNextSummer = 8 + 35;

std::string EndRewards() { return engine::Prefs().GetString("SummerEndPassReward"); }

TEST(SummerEvent, ItsEndClearsAllButTheBoxes) {
  for (const bool restarts : {false, true}) {
    SCOPED_TRACE(restarts);
    EventPlay game(January(8));
    game.Enter();
    for (const auto item : {SummerItem::NormalBait, SummerItem::PremiumBait, SummerItem::Oxygen})
      SummerEventMgr::AddSummerItemNum(item, 3);
    SummerEventMgr::SummerDivingMeter.Set(3);
    SummerEventMgr::AddBoxNum(2);
    // Level 1 takes 10 experience, so 12 give the passLv of 1 that supplies() lists just before
    // the boxes.
    BeanSummerPassMgr::AddSummerPassExp(12);
    const auto supplies = [] {
      return std::vector{
          SummerEventMgr::SummerBaitNormalNum.Get(),   SummerEventMgr::SummerBaitPremiumNum.Get(),
          SummerEventMgr::SummerOxygenNum(),           SummerEventMgr::SummerDivingMeter.Get(),
          BeanSummerPassMgr::GetPassBuyState().passLv, SummerEventMgr::HaveSummerBoxNum.Get()};
    };
    game.RestartAt(January(14));
    EXPECT_EQ(DataMgr::gameMode(), GameMode::Summer);
    EXPECT_EQ(supplies(), (std::vector{3, 3, 3, 3, 1, 2}));

    restarts ? game.RestartAt(January(15, 0)) : game.CheckAt(January(15, 0));
    EXPECT_EQ(DataMgr::gameMode(), GameMode::Normal);
    EXPECT_EQ(supplies(), (std::vector{0, 0, 0, 0, 0, 2}));
    EXPECT_FALSE(game.prefs.HasKey("BeanChapter-7_0"));
    EXPECT_FALSE(game.prefs.HasKey("SummerDailyTask"));
  }
}

TEST(SummerEvent, IsAnnouncedWithoutTheServersTimeButOpensUnannouncedOnlyAtStartUp) {
  EventPlay game(January(-3));
  game.setup.syncClock = false;
  game.Restart();
  game.CheckAt(January(7));
  EXPECT_EQ(SummerEventMgr::SummerEventState(), SummerState::Preview);
  EXPECT_EQ(SummerEventMgr::dtStartTime(), January(8, 0));
  EXPECT_EQ(BeanSummerTaskMgr::dailyTaskBeans().size(), 2);

  // Forcing the state to Closed takes the announcement away. A check in the running game then does
  // not open the event on day 9, while a start with the server's time does.
  SummerEventMgr::SetSummerEventState(SummerState::Closed);
  game.CheckAt(January(9));
  EXPECT_FALSE(SummerEventMgr::IsSummerEventOpen());
  game.setup.syncClock = true;
  game.Restart();
  EXPECT_TRUE(SummerEventMgr::IsSummerEventOpen());
}

TEST(SummerEvent, AnEndThatOvertakesTheWayInLandsOnTheNormalMap) {
  EventPlay game(January(14));
  {
    // The door is still on its way when the week ends.
    const auto door = HandleRequest<EventTransitionRequest>([](const auto&) {});
    // The handler above does nothing, so the way in stays unfinished until EndTransition. The
    // check at midnight ends the week in between and has to reset enterState, so that the late
    // EndTransition lands on the normal map.
    SummerEventMgr::EnterEvent();
    EXPECT_TRUE(SummerEventMgr::enterState());
    game.CheckAt(January(15, 0));
    EXPECT_FALSE(SummerEventMgr::enterState());
    EndTransition();
  }
  EXPECT_EQ(DataMgr::gameMode(), GameMode::Normal);
  // An enter tapped after the end goes nowhere.
  bool opened = false;
  const auto door = HandleRequest<EventTransitionRequest>([&](const auto&) { opened = true; });
  SummerEventMgr::EnterEvent();
  EXPECT_FALSE(opened);
  EXPECT_FALSE(SummerEventMgr::enterState());
}

TEST(SummerPass, ExperienceCarriesOverAndStopsAtTheTop) {
  EventPlay game(January(8));
  // The first two levels take 10 and 20 experience: 9 + 26 = 35 leaves 5 at level 2, 15 short of
  // the next 20. The last step makes 5 + 45 = 50, but the level stays at 2 and the experience
  // reads 30, so the missing amount turns negative: 20 - 30 = -10.
  const struct { int added, level, exp, missing; } steps[] = {{9, 0, 9, 1}, {26, 2, 5, 15}, {45, 2, 30, -10}};
  for (const auto& step : steps) {
    BeanSummerPassMgr::AddSummerPassExp(step.added);
    game.Kill();
    game.Start();
    EXPECT_EQ(BeanSummerPassMgr::GetPassBuyState().passLv, step.level);
    EXPECT_EQ(BeanSummerPassMgr::GetPassBuyState().passExp, step.exp);
    EXPECT_EQ(BeanSummerPassMgr::GetCurrLvResidueExp(), step.missing);
  }
  EXPECT_TRUE(BeanSummerPassMgr::IsPassFinish());
}

TEST(SummerPass, UnclaimedRewardsWaitUntilTheyArePaid) {
  EventPlay game(January(8));
  // 30 experience reach level 2 exactly, as 10 + 20. In the record, lv and passType are read in
  // pairs: level 1 on track 0, the free one, then levels 1 and 2 on track 2, the gold one.
  BeanSummerPassMgr::AddSummerPassExp(30);
  BeanSummerPassMgr::SetPassBuy(OrkGemType::summer_gold_pass);
  // The second level's free reward is oxygen.
  const std::string first = R"({"summerEventLastIndex":54,"lv":[1,1,2],"passType":[0,2,2]})";
  EXPECT_EQ(EndRewards(), first);
  EXPECT_FALSE(BeanSummerPassMgr::HasEndReward());

  game.RestartAt(January(kNextSummer));
  DataMgr::SaveGame();
  // The new summer earns a level of its own, but the record of week 54 is still waiting and must
  // not be overwritten. The new reward is recorded by the save after ClearEndReward.
  BeanSummerPassMgr::AddSummerPassExp(10);
  EXPECT_TRUE(BeanSummerPassMgr::HasEndReward());
  EXPECT_EQ(EndRewards(), first);

  BeanSummerPassMgr::ClearEndReward();
  DataMgr::SaveGame();
  EXPECT_EQ(EndRewards(), R"({"summerEventLastIndex":59,"lv":[1],"passType":[0]})");
}

TEST(SummerPass, AClaimedRewardIsNotPaidAgainAtTheEnd) {
  EventPlay game(January(8));
  BeanSummerPassMgr::AddSummerPassExp(10);
  DataMgr::SaveGame();
  EXPECT_TRUE(BeanSummerPassMgr::CanGetReward());
  BeanSummerPassMgr::GetPassState(1)->freeState = 1;
  BeanSummerPassMgr::SaveData();
  EXPECT_FALSE(BeanSummerPassMgr::CanGetReward());
  game.CheckAt(January(15));
  game.RestartAt(January(kNextSummer));
  EXPECT_FALSE(BeanSummerPassMgr::HasEndReward());
}

TEST(SummerPass, AClockThatGoesBackBeforeTheEventBringsNoRewardRoundAgain) {
  const std::string unpaid = R"({"summerEventLastIndex":54,"lv":[1],"passType":[2]})";
  for (const bool restarts : {false, true}) {
    SCOPED_TRACE(restarts);
    EventPlay game(January(8));
    game.Enter();
    BeanSummerPassMgr::AddSummerPassExp(10);
    BeanSummerPassMgr::SetPassBuy(OrkGemType::summer_gold_pass);
    BeanSummerPassMgr::GetPassState(1)->freeState = 1;
    BeanSummerPassMgr::SaveData();
    ASSERT_EQ(EndRewards(), unpaid);

    // Back into the week before, on to its preview, and on into the summer week again.
    for (const auto& [day, state] :
         {std::pair{6, SummerState::Closed}, {7, SummerState::Preview}, {9, SummerState::Open}}) {
      // Day 6 closes the event, but the pass level, the claimed free reward and the chapter must
      // stay, or the free reward could be claimed again once day 9 reopens it. The player is left
      // on the normal map, also on day 9, until they enter anew.
      restarts ? game.RestartAt(January(day)) : game.CheckAt(January(day));
      EXPECT_EQ(SummerEventMgr::SummerEventState(), state) << "on day " << day;
      EXPECT_EQ(DataMgr::gameMode(), GameMode::Normal) << "on day " << day;
      EXPECT_EQ(BeanSummerPassMgr::GetPassBuyState().passLv, 1) << "on day " << day;
      EXPECT_EQ(BeanSummerPassMgr::GetPassState(1)->freeState, 1) << "on day " << day;
      EXPECT_TRUE(game.prefs.HasKey("BeanChapter-7_0")) << "on day " << day;
    }
    DataMgr::SaveGame();
    EXPECT_EQ(EndRewards(), unpaid);
    game.RestartAt(January(kNextSummer));
    EXPECT_TRUE(BeanSummerPassMgr::HasEndReward());
    EXPECT_EQ(EndRewards(), unpaid);
  }
}

// Weekly groups 1 and 3 share task type 1 and so form one chain, {1, 3}, with the values 10 and
// 20, while group 2 has a type of its own.
class SummerTasks : public testing::Test {
 protected:
  EventPlay game_{
      January(8),
      {{"SummerEvent/SummerTaskDaily", test::TableFile("groupId taskType taskValue / 1 1 10 / 0 -1 3")},
       {"SummerEvent/SummerTaskWeek",
        test::TableFile("groupId taskType taskValue / 1 1 10 / 2 4 5 / 3 1 20")}}};
};

TEST_F(SummerTasks, CountInTheSummerRestaurantAndChainsCarryOver) {
  DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 7);
  game_.Enter();
  DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 25);
  game_.RestartAt(January(10));
  EXPECT_EQ(base::ToJson(BeanSummerTaskMgr::dailyTaskBeans()),
            R"([{"groupIds":[1],"taskType":1,"value":10,"progress":0}])");
  BeanWeekTask& chain = BeanSummerTaskMgr::weeklyTaskBeans().at(0);
  // The chain holds 25 and not 32, since the 7 orders served before Enter do not count.
  EXPECT_EQ(chain, (BeanWeekTask{{1, 3}, TaskType::CompleteOrder, 25}));

  chain.progress = 1;
  EXPECT_EQ(BeanSummerTaskMgr::GetWeeklyTask(chain)->taskValue, 20);
  // Progress 2 is past the last link of the chain: further orders add nothing, and GetWeeklyTask
  // keeps returning group 3 with its 20.
  chain.progress = 2;
  DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 1);
  EXPECT_EQ(chain.value, 25);
  EXPECT_EQ(BeanSummerTaskMgr::GetWeeklyTask(chain)->taskValue, 20);
}

TEST_F(SummerTasks, AListThatDoesNotFitIsMadeAnew) {
  const auto fresh = BeanSummerTaskMgr::weeklyTaskBeans();
  // The stored lists are wrong in four ways: no JSON at all, a group 9 that the table lacks, a
  // chain without groups, and a negative progress.
  for (const char* stored : {"rubbish", R"([{"groupIds":[1,9]}])", R"([{"groupIds":[]}])",
                             R"([{"groupIds":[1],"progress":-1}])"}) {
    game_.prefs.SetString("SummerWeeklyTask", stored);
    game_.Restart();
    EXPECT_EQ(BeanSummerTaskMgr::weeklyTaskBeans(), fresh) << stored;
  }
}

}  // namespace
}  // namespace ladle::core
