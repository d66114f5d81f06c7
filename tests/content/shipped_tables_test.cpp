// The game's own readers, run over the tables and the settings that ship.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/numbers/long3.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_food.h"
#include "core/tables/data_machine.h"
#include "core/tables/data_scenes.h"
#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

void ExpectPricesToClimb(int machine) {
  const DataFood& food = DataMgr::dataFood();
  for (int level = 1; level < DataMgr::dataMachine().GetMaxLv(machine); ++level) {
    EXPECT_TRUE(food.GetSellPrice(machine, level) < food.GetSellPrice(machine, level + 1)) << level;
    EXPECT_TRUE(food.GetUpgradeCost(machine, level) <= food.GetUpgradeCost(machine, level + 1)) << level;
  }
}

TEST(ShippedTables, TheGameStartsAndEveryRestaurantCanOpen) {
  test::LogCapture log;
  test::GameSetup setup;
  setup.assetFolder = BUILT_ASSETS;
  setup.syncClock = true;
  const test::TestGame game(setup);
  EXPECT_FALSE(Settings().playerNames.empty());

  int restaurants = 0;
  for (const GameDatas::Scenes& scene : DataMgr::dataScenes().scenesList()) {
    if (scene.CityGroup < 0) continue;
    SCOPED_TRACE(scene.SceneName);
    ++restaurants;
    DataMgr::SetCurrCity(scene.CityGroup);
    DataMgr::SetCurrScene(scene.Group);
    test::TestGame::LoadChapter();
    EXPECT_TRUE(DataMgr::dataFood().GetUpgradeCost(0, 0) <= DataMgr::PlayerGold());
    for (const GameDatas::Machine& machine : DataMgr::dataMachine().machines()) {
      ExpectPricesToClimb(machine.Group);
    }
  }
  EXPECT_GE(restaurants, 76);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace ladle::core
