// The lookups that do more than fetch a field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/calendar/adventure_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_player.h"
#include "core/records/equip_attr.h"
#include "core/tables/data_adventure.h"
#include "core/tables/data_city.h"
#include "core/tables/data_equip.h"
#include "core/tables/data_food.h"
#include "core/tables/data_guild.h"
#include "core/tables/data_machine.h"
#include "core/tables/data_scenes.h"
#include "core/tables/data_upgrade_task.h"
#include "core/tables/data_worker.h"
#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::core {

namespace {

using test::TestGame;

TEST(DataFood, FallsBackOutsideAMachinesLevels) {
  TestGame game;
  const DataFood& food = DataMgr::dataFood();
  const struct {
    // Levels 4 and 7 both get row 3, but 8 drops back to row 0 while its stations stay at 2. Below
    // zero the row is 0 as well, but without any station.
    int asked, found, stations;
  } cases[] = {{-1, 0, 0}, {0, 0, 1}, {1, 1, 1}, {2, 2, 2}, {4, 3, 2}, {7, 3, 2}, {8, 0, 2}};
  for (const auto& level : cases) {
    EXPECT_EQ(food.GetFood(0, level.asked)->FoodLv, level.found) << level.asked;
    EXPECT_EQ(food.GetUnlockMachineNum(0, level.asked), level.stations) << level.asked;
  }

  test::LogCapture log;
  EXPECT_EQ(food.GetFood(5, 0), nullptr);
  EXPECT_EQ(food.GetSellPrice(5, 0), Long3::zero);
  // Two lookups of an unknown food log one error between them.
  EXPECT_EQ(log.Errors().size(), 1U);
}

TEST(DataFood, OnlyEventModesAskWhetherTheNextStarBringsAStation) {
  // The same question, 1, 0, 0, is put before and after the event starts and changes from true to
  // false.
  TestGame game;
  EXPECT_TRUE(DataMgr::dataFood().IsNextStarUnlockNewMachine(1, 0, 0));
  // Set before LoadChapter, so that the chapter is loaded in event mode.
  AdventureMgr::inAdventureEvent() = true;
  game.LoadChapter();
  EXPECT_FALSE(DataMgr::dataFood().IsNextStarUnlockNewMachine(1, 0, 0));
  EXPECT_TRUE(DataMgr::dataFood().IsNextStarUnlockNewMachine(0, 0, 5));
  // From star 3 no further station is found, unlike from star 0.
  EXPECT_FALSE(DataMgr::dataFood().IsNextStarUnlockNewMachine(0, 3, 5));
}

TEST(Tables, NamesFollowTheGameLanguage) {
  TestGame game;
  DataMgr::SetGameLanguage(GameLanguage::French);
  EXPECT_EQ(DataMgr::dataCity().GetCityName(2), "Ville2");
  DataMgr::SetGameLanguage(GameLanguage::ChineseSimplified);
  EXPECT_EQ(DataMgr::dataMachine().GetMachineName(0), "湯");
  EXPECT_EQ(DataMgr::dataUpgradeTask().GetTaskName(0), "桌子");
  DataMgr::SetGameLanguage(GameLanguage::Chinese);
  // As with the texts, GameLanguage::Chinese reads the English name; the Chinese one belongs to
  // ChineseSimplified.
  EXPECT_EQ(DataMgr::dataUpgradeTask().GetTaskName(0), "Table");
}

TEST(DataScenes, InAWeeklyEventEverySceneIdNamesTheEventsScene) {
  // The event's scene is picked by date, so the clock is fixed.
  TestGame game({.now = {2024, 1, 5, 12}, .syncClock = true});
  EXPECT_EQ(DataMgr::dataScenes().GetSceneName(3), "Scene0_3");
  GameEventMgr::InEvent.Set(true);
  game.LoadChapter();
  // Id 3 named its own scene above; within the event the id passed in no longer matters.
  EXPECT_EQ(DataMgr::dataScenes().GetSceneName(3), "Scene-4_0");
}

TEST(DataGuild, TurnsExpIntoLevelsAndLevelsIntoProfit) {
  TestGame game;
  const DataGuild& guild = DataMgr::dataGuild();
  EXPECT_EQ(guild.GetGuildLv(0), (GuildLevel{1, 0, 0, 100}));
  EXPECT_EQ(guild.GetGuildLv(100), (GuildLevel{2, 0, 0, 200}));
  // Level 2 begins at 100, so 150 is 50 into it, and 50 / 200 gives the share 0.25.
  EXPECT_EQ(guild.GetGuildLv(150), (GuildLevel{2, 50, 0.25f, 200}));
  // Levels 1 and 2 take 100 + 200, which leaves 700. Level 3 is the last: the share is held at 1
  // and the experience needed is 0.
  EXPECT_EQ(guild.GetGuildLv(1000), (GuildLevel{3, 700, 1, 0}));
  EXPECT_EQ(guild.GetAllProfit(1), 1);
  EXPECT_EQ(guild.GetAllProfit(9), 3);
}

TEST(DataWorker, SumsTheLevelsReached) {
  TestGame game;
  // Level 0 already counts as level 1, and 99 gives no more than the last level in the table.
  for (const auto& [lv, workers, walkSpeed] :
       {std::tuple(0, 1, 0.1f), {1, 1, 0.1f}, {2, 2, 0.25f}, {99, 2, 0.25f}}) {
    DataMgr::beanPlayer().SetSpecialWorkerLv(lv);
    EXPECT_EQ(DataMgr::dataWorker().GetWorkerNum(), workers);
    EXPECT_FLOAT_EQ(DataMgr::dataWorker().GetSkillVal(EquipSkill::WalkSpeed), walkSpeed);
  }
}

TEST(DataAdventure, FindsTheFirstLevelOfEachQuality) {
  TestGame game;
  // One entry for each quality, holding the level that first unlocks it; 0 stands where no level
  // does.
  EXPECT_THAT(DataMgr::dataAdventure().GetUnlockLevel(0), testing::ElementsAre(1, 2, 0, 0, 0, 0));
  // A pair without a row gives null, which callers must check for.
  EXPECT_EQ(DataMgr::dataAdventure().GetAdventureEvent(1, 1), nullptr);
}

TEST(DataEquip, ProfitsOddsAndPools) {
  TestGame game;
  const DataEquip& equip = DataMgr::dataEquip();
  EXPECT_EQ(equip.GetEquipProfit({.lv = 1, .quality = EquipQuality::Epic, .type = EquipType::EquipRing}, 1),
            18);
  // A blueprint is answered with 1, while the level 3 item below, outside the table, earns 0.
  EXPECT_EQ(equip.GetEquipProfit({.lv = kBlueprintLv}, 3), 1);
  EXPECT_EQ(equip.GetEquipProfit({.lv = 3}, 1), 0);
  // Quality -1 has no upgrade row and costs nothing instead of failing.
  EXPECT_EQ(equip.GetEquipUpgradeExp(0, EquipQuality{-1}), 0);

  EXPECT_EQ(equip.GetEquipBox(BoxType::SmallBox)->eggCommonRate, 0);
  guide::GuidePet1Unlock.Set(1);
  // The egg rate stays 0 until the pet guide's flag is set, so the same box gives a different
  // answer by the player's progress.
  EXPECT_EQ(equip.GetEquipBox(BoxType::SmallBox)->eggCommonRate, 10);
  EXPECT_THAT(equip.GetAllQualityEquips(EquipQuality::Common), testing::ElementsAre(equip.GetEquip(2)));
  // The helpers' pool is wider: it adds 1000 and 2000, which the pool above leaves out.
  EXPECT_THAT(equip.GetAllHelpEquips(EquipQuality::Common),
              testing::ElementsAre(equip.GetEquip(2), equip.GetEquip(1000), equip.GetEquip(2000)));
  // A closing semicolon leaves an empty entry, which is an error here rather than being skipped.
  EXPECT_THROW(ParseSkills("1,20;"), base::FormatError);
}

}  // namespace

}  // namespace ladle::core
