/*
 * Runs the daily and weekly task lists in a test game: how they are drawn from a table, how orders
 * advance them and when they are drawn anew. WithTaskTables supplies one small table for both
 * lists, UpdateTaskProgress feeds them, and results are read from TaskMgr or from the JSON in the
 * preferences. A test needs its TestGame before it touches the lists. Tests that count orders set
 * GuideTask first, as progress is ignored until then.
 */
#include "core/tasks/task_mgr.h"

#include <set>

#include <gtest/gtest.h>

#include "core/guide/guide_flags.h"
#include "core/tasks/challenge_event_mgr.h"
#include "support/native_spy.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

test::GameSetup WithTaskTables(const std::string& rows) {
  const std::string table = test::TableFile("Group TaskType TaskValue / " + rows);
  return {.now = {2024, 1, 7, 23},
          .tables = {{"Task/DailyTask", table}, {"Task/WeeklyTask", table}}};  // A Sunday.
}

// The header asks for more tasks than there are kinds.
constexpr const char* kOneOrderTask = "0 -1 3 / 1 1 100";

// The header sits at index 0, so the order task of kOneOrderTask is at 1.
std::pair<int, int> OrdersServed() {
  return {TaskMgr::dailyTaskBeans().at(1).progress, TaskMgr::weeklyTaskBeans().at(1).progress};
}

TEST(TaskMgr, AHeaderOfFourDrawsFourDistinctKinds) {
  // The row of type -1 asks for four tasks, so a list holds five with the header. Ids 1 and 2
  // share a kind and must not meet in one list, yet forty draws should bring up all seven ids.
  const test::TestGame game(WithTaskTables("1 0 5 / 2 0 9 / 3 1 5 / 0 -1 4 / 4 2 5 / 5 3 5 / 6 4 5"));
  std::set<int> everDrawn;
  for (int draw = 0; draw < 40; ++draw) {
    TaskMgr::InitDailyBean();
    const auto& tasks = TaskMgr::dailyTaskBeans();
    std::set<TaskType> kinds;
    for (const BeanTask& task : tasks) {
      kinds.insert(task.type);
      everDrawn.insert(task.id);
    }
    ASSERT_EQ(tasks.size(), 5);
    EXPECT_EQ(tasks.front().type, TaskType::Header);
    EXPECT_EQ(kinds.size(), 5);
  }
  EXPECT_EQ(everDrawn.size(), 7);
}

TEST(TaskMgr, ProgressWaitsForTheWindowAndStopsAtTheTarget) {
  const test::TestGame game(WithTaskTables(kOneOrderTask));
  test::NativeSpy spy;
  DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 50);
  EXPECT_EQ(OrdersServed(), std::pair(0, 0));

  guide::GuideTask.Set(1);
  DataMgr::UpdateTaskProgress(TaskType::CookDish, 50);
  DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 20);
  // With isEqual the value replaces the daily 20 instead of adding to it; the weekly list keeps
  // its 20.
  DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 95, TaskList::Daily, /*isEqual=*/true);
  EXPECT_EQ(OrdersServed(), std::pair(95, 20));
  // 95 + 10 stops at the target of 100 and turns the status to 1.
  DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 10);
  EXPECT_EQ(game.prefs.GetString("BeanDailyTask"),
            R"([{"id":0,"type":-1,"progress":0,"status":0},{"id":1,"type":1,"progress":100,"status":1}])");

  TaskMgr::dailyTaskBeans()[1].status = TaskStatus::Claimed;
  DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 10);
  EXPECT_EQ(TaskMgr::GetDailyTaskFinishCount(), 1);
  EXPECT_EQ(OrdersServed(), std::pair(100, 40));
  // One event for the whole test: the order that came after the target was reached reports nothing
  // more.
  EXPECT_EQ(spy.Take("Event_task_event"), std::vector<std::string>{"-1|1|1|0|0|daily_task|1||1|0"});
}

TEST(TaskMgr, ListsRenewAtTheFirstStartOfADayAndOfAWeek) {
  test::TestGame game(WithTaskTables(kOneOrderTask));
  guide::GuideTask.Set(1);
  const struct {
    base::DateTime start;
    std::pair<int, int> kept;
  } starts[] = {
      {{2024, 1, 7, 23, 30}, {1, 1}},                           // the same day
      {{2024, 1, 9}, {0, 0}},                                   // Monday was missed
      {{2024, 1, 8}, {1, 1}},                                   // the clock went back
      {{2024, 1, 11}, {0, 2}},        {{2024, 1, 31}, {0, 0}},  // weeks were missed
  };
  // Progress carries over from row to row. The start on 11 January finds 2 and 2, the 1 and 1 kept
  // before plus one order, and clears the daily list alone, since the 8th is in the same week.
  for (const auto& [start, kept] : starts) {
    DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 1);
    game.RestartAt(start);
    EXPECT_EQ(OrdersServed(), kept) << start.ToString();
  }
}

TEST(TaskMgr, ListsRenewAtAMidnightInPlay) {
  const struct {
    base::DateTime midnight;
    std::pair<int, int> kept;
  } midnights[] = {
      {{2024, 1, 8}, {0, 0}},
      {{2024, 1, 9}, {0, 7}},
  };
  for (const auto& [midnight, kept] : midnights) {
    SCOPED_TRACE(midnight.ToString());
    test::GameSetup setup = WithTaskTables(kOneOrderTask);
    setup.now = midnight.Date().AddDays(-1).AddHours(23);
    setup.syncClock = true;
    test::TestGame game(setup);
    guide::GuideTask.Set(1);
    DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 7);
    game.SetClock(midnight.AddSeconds(1));
    game.Run(1.5);
    EXPECT_EQ(OrdersServed(), kept);
    EXPECT_EQ(game.prefs.GetString("BeanDailyTask"),
              R"([{"id":0,"type":-1,"progress":0,"status":0},{"id":1,"type":1,"progress":0,"status":0}])");
  }
}

TEST(TaskMgr, AListThatDoesNotFitIsDrawnAnew) {
  test::TestGame game(WithTaskTables(kOneOrderTask));
  // With a single task besides the header, a new draw gives the same list again and can be
  // compared.
  const auto fresh = TaskMgr::weeklyTaskBeans();
  for (const char* stored : {"{rubbish", "[]", R"([{"id":0,"type":-1},{"id":77,"type":1}])"}) {
    game.Quit();
    game.prefs.SetString("BeanWeeklyTask", stored);
    game.prefs.SetString("BeanChallengeTask", stored);
    game.Start();
    EXPECT_EQ(TaskMgr::weeklyTaskBeans(), fresh) << stored;
    EXPECT_TRUE(ChallengeEventMgr::GetChallengeTaskBean(2)) << stored;
  }
}

}  // namespace
}  // namespace ladle::core
