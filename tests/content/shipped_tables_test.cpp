// The game's own readers, run over the tables and the settings that ship.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/numbers/long3.h"
#include "core/rewards/ads_track.h"
#include "core/rewards/reward_slot.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_advert.h"
#include "core/tables/data_city.h"
#include "core/tables/data_equip.h"
#include "core/tables/data_food.h"
#include "core/tables/data_machine.h"
#include "core/tables/data_scenes.h"
#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

// Compares neighbouring levels: a machine with 3 levels is checked as 1-2 and 2-3, one with a
// single level not at all. The sell price must rise strictly, while an upgrade may cost the same
// as the one before. The caller must have loaded the restaurant whose prices are meant.
void ExpectPricesToClimb(int machine) {
  const DataFood& food = DataMgr::dataFood();
  for (int level = 1; level < DataMgr::dataMachine().GetMaxLv(machine); ++level) {
    EXPECT_TRUE(food.GetSellPrice(machine, level) < food.GetSellPrice(machine, level + 1)) << level;
    EXPECT_TRUE(food.GetUpgradeCost(machine, level) <= food.GetUpgradeCost(machine, level + 1)) << level;
  }
}

TEST(ShippedTables, TheGameStartsAndEveryRestaurantCanOpen) {
  // Made before the game, so that errors logged while it starts are caught too.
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
    // City and scene are set before the chapter is loaded, since the machines and prices read
    // below are those of the current restaurant.
    DataMgr::SetCurrCity(scene.CityGroup);
    DataMgr::SetCurrScene(scene.Group);
    test::TestGame::LoadChapter();
    EXPECT_TRUE(DataMgr::dataFood().GetUpgradeCost(0, 0) <= DataMgr::PlayerGold());
    for (const GameDatas::Machine& machine : DataMgr::dataMachine().machines()) {
      ExpectPricesToClimb(machine.Group);
    }
  }
  // An empty scene table would skip the loop and pass without this floor.
  EXPECT_GE(restaurants, 76);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// Codes run from 0 to codeCount - 1. An item reward also needs its row in the equipment table; for
// other codes the value is not looked at.
bool IsGrantable(int code, int value, int codeCount) {
  if (code < 0 || code >= codeCount) return false;
  return code != static_cast<int>(RewardType::GivenEquip) || DataMgr::dataEquip().GetEquip(value) != nullptr;
}

TEST(ShippedTables, EveryPassAndAdRewardCanBeEarnedAndGranted) {
  const test::TestGame game({.assetFolder = BUILT_ASSETS});
  for (const GameDatas::Pass& level : DataMgr::dataCity().passes()) {
    SCOPED_TRACE(fmt::format("pass {} of city {}", level.lv, level.cityId));
    EXPECT_TRUE(IsGrantable(static_cast<int>(level.freeRewardType), level.freeRewardValue, kRewardCodeCount));
    EXPECT_TRUE(IsGrantable(static_cast<int>(level.vipRewardType), level.vipRewardValue, kRewardCodeCount));
  }
  // Starting at 0 makes the first milestone ask for at least one ad. As the counts must climb
  // strictly, the last is the largest, and one comparison after the loop covers them all.
  int need = 0;
  for (const GameDatas::AdsDailyReward& milestone : DataMgr::dataAdvert().AdsDailyRewards()) {
    SCOPED_TRACE(fmt::format("ad milestone {}", milestone.index));
    EXPECT_GT(milestone.needNum, need);
    need = milestone.needNum;
    EXPECT_TRUE(IsGrantable(milestone.rewardType, milestone.rewardVal, kAdsRewardCodeCount));
  }
  EXPECT_LE(need, kTrackAdsPerDay) << "a milestone that a day's ads cannot reach";
}

}  // namespace
}  // namespace ladle::core
