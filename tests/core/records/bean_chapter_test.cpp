/*
 * Drives the chapter record through a whole simulated game: a test changes gold, machines, desks
 * or upgrades, and many then restart or reload the chapter to see what comes back. Table text put
 * into game.setup.tables takes effect at the next Restart, so a save can meet tables it was not
 * made with. After a restart the record is fetched from DataMgr again; no reference is kept across
 * it.
 */
#include "core/records/bean_chapter.h"

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/calendar/adventure_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_vault.h"
#include "core/records/endless_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tasks/task_mgr.h"
#include "core/utils/find_first.h"
#include "support/test_game.h"

namespace ladle::core {

namespace {

using test::TestGame;

// A fresh chapter holds 100 gold, which the one StartingGold upgrade raises to 102. Seeing 5 would
// mean that the old save had been kept in spite of the changed desk table.
TEST(BeanChapter, StartsAfreshWhenATableChangesItsSize) {
  TestGame game;
  DataMgr::beanVault().UpgradeVaultSkill(VaultGroup::StartingGold);
  DataMgr::SetPlayerGold(Long3(5));
  game.setup.tables["DataChapter_0_0/Desk"] = test::TableFile("Group InitUnlock / 0 1");
  game.Restart();
  EXPECT_EQ(DataMgr::PlayerGold(), Long3(102));
  EXPECT_EQ(DataMgr::beanChapter().GetAllDesks().size(), 1U);
}

TEST(BeanChapter, ARenumberedUpgradeCanBeBoughtAndKept) {
  TestGame game;
  DataMgr::beanChapter().SetUpgradeTaskFinish(1);
  // Id 9 stands in the fifth row, so an upgrade's id cannot serve as its row index.
  game.setup.tables["DataChapter_0_0/UpgradeTask"] = test::TableFile("Group / 0 / 1 / 2 / 3 / 9");
  game.Restart();
  DataMgr::beanChapter().SetUpgradeTaskFinish(9);
  game.Restart();
  EXPECT_TRUE(DataMgr::beanChapter().IstUpgradeTaskUnlock(1));
  EXPECT_TRUE(DataMgr::beanChapter().IstUpgradeTaskUnlock(9));
}

TEST(BeanChapter, ADebtDoesNotComeBackAsGold) {
  TestGame game;
  DataMgr::SetPlayerGold(Long3("5a") - Long3("7a"));
  game.Restart();
  EXPECT_EQ(DataMgr::PlayerGold(), Long3::zero);
}

TEST(BeanChapter, AnAdventureIsNotSaved) {
  TestGame game;
  AdventureMgr::inAdventureEvent() = true;
  game.LoadChapter();
  DataMgr::SetPlayerGold(Long3(5));
  DataMgr::SaveGame();
  game.LoadChapter();
  EXPECT_EQ(DataMgr::PlayerGold(), Long3(100));
}

TEST(BeanChapter, ASummerChapterOutlastsTheEndlessRound) {
  TestGame game({.now = {2024, 1, 9, 12}, .syncClock = true});
  // The save comes before the flag changes, so that it is made while the chapter being left is
  // still the current one.
  const auto visitSummer = [&](bool inside) {
    DataMgr::SaveGame();
    SummerEventMgr::InSummerEvent.Set(inside);
    game.LoadChapter();
  };
  EndlessMgr::StartRandomCity();
  visitSummer(true);
  ASSERT_EQ(DataMgr::gameMode(), GameMode::Summer);
  DataMgr::SetPlayerGold(Long3(777));
  visitSummer(false);
  EndlessMgr::NextScene();
  visitSummer(true);
  EXPECT_EQ(DataMgr::PlayerGold(), Long3(777));
}

TEST(BeanChapter, LevelsStopAtTheLastAndAreReportedToTasks) {
  TestGame game(
      {.tables = {{"Task/DailyTask", test::TableFile("Group TaskType TaskValue / 0 -1 1 / 1 0 100")}}});
  guide::GuideTask.Set(1);
  BeanChapter& chapter = DataMgr::beanChapter();
  const auto reported = [] { return FindFirst(TaskMgr::dailyTaskBeans(), &BeanTask::id, 1)->progress; };

  chapter.SetMachineLvUp(0);
  chapter.SetMachineLvUp(0, 5);
  EXPECT_EQ(chapter.GetMachineLv(0), 3);
  EXPECT_EQ(reported(), 3);
  // One of the two machines is at its last level, hence 1/2, while the map counts single levels: 3
  // of 5 is 0.6.
  EXPECT_EQ(chapter.GetSceneProgress(), (Progress{0.5f, "1/2"}));
  EXPECT_FLOAT_EQ(chapter.GetCurrMapProgress(), 0.6f);
  EXPECT_FALSE(chapter.CanRenovate());

  // Progress goes from 3 to 6: one for this step, which raises nothing, and two for the second
  // machine's levels.
  chapter.SetMachineLvUp(0);
  chapter.SetMachineLvUpToMax(1);
  EXPECT_EQ(reported(), 6) << "a single step counts even at the last level";
  EXPECT_EQ(chapter.GetTotalMachineLv(), 5);
  EXPECT_EQ(chapter.GetTotalMachineStar(), 13 + 1);
  EXPECT_TRUE(chapter.CanRenovate());
}

TEST(BeanChapter, UpgradesRaisePricesAndSpeedsAndOpenDesks) {
  TestGame game;
  DataMgr::beanChapter().SetMachineLvUp(1);
  DataMgr::beanChapter().SetMachineMultipleProfit(1, 2);
  DataMgr::beanChapter().SetAllFoodMultiProfit(3);
  DataMgr::beanChapter().SetAllFoodMultiProfit(2);
  DataMgr::beanChapter().SetDeskUnlock(1);
  DataMgr::beanChapter().SetUpgradeTaskFinish(1);
  // Reading only after a restart shows that prices, speeds and desks were stored, not just held in
  // memory.
  game.Restart();

  BeanChapter& chapter = DataMgr::beanChapter();
  EXPECT_EQ(chapter.GetFoodPrice(1), Long3("18a"));
  EXPECT_EQ(chapter.GetAllFoodIncome(), Long3("9.006a"));
  EXPECT_EQ(chapter.GetTaskPlayerSpeedMulti(), 0.25f);
  chapter.SetUpgradeTaskFinish(2);
  chapter.SetUpgradeTaskFinish(3);
  EXPECT_EQ(chapter.GetTaskPlayerSpeedMulti(), 0.75f);
  EXPECT_EQ(chapter.GetTaskChefSpeedMulti(), 0.75f);
  EXPECT_EQ(chapter.GetTaskGuestSpeedMulti(), 0);
  EXPECT_EQ(chapter.GetLastLockDeskGroupId(), 2);
  EXPECT_THAT(chapter.GetAllCarsDesks(), testing::ElementsAre(chapter.GetDeskAttr(2)));
}

TEST(BeanChapter, GuestsOrderWhatIsBoughtAndFavourTheBoostedDish) {
  TestGame game;
  BeanChapter& chapter = DataMgr::beanChapter();
  // The sum of the drawn ids equals the number of pies only because the ids here are 0 and 1.
  const auto piesInAThousand = [&] {
    int pies = 0;
    for (int i = 0; i < 1000; ++i) pies += chapter.GetRandomMachineId();
    return pies;
  };
  EXPECT_EQ(piesInAThousand(), 0);
  chapter.DebugSetAllMachineToMax();
  // A selected dish without a running time has no effect yet, so the split stays even. Once the
  // time is set, three draws in four are pies. The tolerance of 60 is about four standard
  // deviations for a thousand draws.
  chapter.SetSelectActiveDishId(1);
  EXPECT_NEAR(piesInAThousand(), 500, 60);
  chapter.SetSelectActiveDishTime(game.setup.now.AddMinutes(1));
  EXPECT_NEAR(piesInAThousand(), 750, 60);

  std::set<int> orderSizes;
  for (int i = 0; i < 100; ++i) orderSizes.insert(chapter.GetNeedFoodNum(0));
  EXPECT_THAT(orderSizes, testing::ElementsAre(1, 2, 3));
}

}  // namespace

}  // namespace ladle::core
