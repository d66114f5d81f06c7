/*
 * Grants single rewards through GrantReward and then reads the player's data back from DataMgr, so
 * that both the returned flags and the amounts are checked. Each test starts a TestGame before it
 * touches DataMgr; a BoxWindow, where there is one, records the boxes it is asked to show. Where
 * storing matters, the game is killed and started again, and what is read afterwards must have
 * been saved by the grant itself.
 */
#include "core/rewards/reward_slot.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/data_mgr.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_player.h"
#include "core/requests/box_requests.h"
#include "core/requests/requests.h"
#include "support/box_window.h"
#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

using test::BoxWindow;

TEST(RewardSlot, GoldIsTheInvestorsTimesTheValueOr135WhereThatIsNothing) {
  const test::TestGame game;
  struct Case {
    const char* investor;
    double value;
    const char* gold;
  };
  // 200 x 1.5 is 300. The 135 replaces a product of zero, whichever factor is zero: 0 x 3 and 12a
  // x 0 both end there.
  for (const Case& c : {Case{"200", 1.5, "300"}, Case{"0", 3, "135"}, Case{"12a", 0, "135"}}) {
    EXPECT_EQ(RewardGold(Long3(c.investor), c.value), Long3(c.gold)) << c.investor << " x " << c.value;
  }
  const Long3 before = DataMgr::PlayerGold();
  EXPECT_TRUE(GrantReward({.type = RewardType::Gold, .value = 2}, Long3("40")).granted);
  // 40 x 2 = 80 comes on top of the gold already held, hence the reading taken before the grant.
  EXPECT_EQ(DataMgr::PlayerGold(), before + Long3("80"));
}

TEST(RewardSlot, BoxesOpenOneAtOnceOnlyWhereAskedAndAWindowCan) {
  test::TestGame game;
  {
    // The inner scope ends the window's life before the last grant below.
    BoxWindow window;
    EXPECT_TRUE(GrantReward({.type = RewardType::SmallBox, .value = 3}, {}).boxOpened);
    // Three are granted and one of them is opened at once, which leaves 2.
    EXPECT_EQ(DataMgr::BoxNum(BoxType::SmallBox), 2);
    EXPECT_THAT(window.shown, testing::ElementsAre(BoxType::SmallBox));

    EXPECT_FALSE(GrantReward({.type = RewardType::BigBox, .value = 2, .isAutoOpenBox = false}, {}).boxOpened);
    EXPECT_EQ(DataMgr::BoxNum(BoxType::BigBox), 2);
    // Still the one entry from the small box: both big boxes stayed unopened.
    EXPECT_EQ(window.shown.size(), 1);
  }
  // With no box window nothing is taken from what was granted.
  EXPECT_FALSE(GrantReward({.type = RewardType::BigBox, .value = 1}, {}).boxOpened);
  // The 2 kept above plus this 1.
  EXPECT_EQ(DataMgr::BoxNum(BoxType::BigBox), 3);
}

TEST(RewardSlot, AFreeBoxIgnoresItsValueAndIsNoAdWatched) {
  const test::TestGame game;
  const BoxWindow window;
  BeanPlayer& player = DataMgr::beanPlayer();
  const int exp = player.AdsFreeBoxExp();
  const int adsToday = player.AdsFreeBoxTimes();
  GrantReward({.type = RewardType::FreeBox, .value = 5}, {});
  // The value of 5 would show here as exp + 5, or as five boxes in the window.
  EXPECT_EQ(player.AdsFreeBoxExp(), exp + 1);
  EXPECT_EQ(player.AdsFreeBoxTimes(), adsToday);
  EXPECT_THAT(window.shown, testing::ElementsAre(BoxType::FreeBox));
}

TEST(RewardSlot, CurrenciesAndBoostsAreStoredAtOnce) {
  test::TestGame game;
  // The fraction is dropped, so 5.8 is stored as 5.
  GrantReward({.type = RewardType::Gems, .value = 5.8}, {});
  GrantReward({.type = RewardType::PetFood, .value = 150}, {});
  GrantReward({.type = RewardType::Boost2X, .value = 30}, {});
  const base::DateTime boostEnd = DataMgr::beanPlayer().Pur2XBoostTimeLeft();
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::PlayerGems(), 5);
  EXPECT_EQ(DataMgr::PlayerPetFoods(), 150);
  EXPECT_EQ(DataMgr::beanPlayer().Pur2XBoostTimeLeft(), boostEnd);
}

TEST(RewardSlot, EggsComeAsManyAsTheValue) {
  test::TestGame game;
  EXPECT_TRUE(GrantReward({.type = RewardType::CommonEgg, .value = 3}, {}).granted);
  game.Kill();
  game.Start();
  // Each egg is a record of its own under id 1000, not one record with a count.
  EXPECT_EQ(DataMgr::beanEquip().GetEquipsBeanBy(1000).size(), 3);
}

TEST(RewardSlot, WhatGrantsNothingWarnsAndStillSaves) {
  test::TestGame game;
  const test::LogCapture log;
  DataMgr::beanPlayer().SetPlayerGems(7);  // in memory only, until a save
  for (const RewardSlot slot : {RewardSlot{.type = static_cast<RewardType>(25), .value = 1},
                                RewardSlot{.type = RewardType::GivenEquip, .value = 9999},
                                RewardSlot{.type = RewardType::ProfitMultiplier, .value = 1.5}}) {
    EXPECT_FALSE(GrantReward(slot, {}).granted) << static_cast<int>(slot.type);
  }
  // Three slots are refused with two warnings, so a refusal is not necessarily logged.
  EXPECT_EQ(log.Warnings().size(), 2);
  EXPECT_TRUE(DataMgr::beanEquip().GetEquipsBeanBy(9999).empty());
  game.Kill();
  game.Start();
  // The 7 outlives the kill because a grant that gives nothing still saves.
  EXPECT_EQ(DataMgr::PlayerGems(), 7);
}

}  // namespace
}  // namespace ladle::core
