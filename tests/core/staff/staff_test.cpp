/*
 * Takes the hired helper and the special workers through their timed states: the test clock is
 * moved on, CheckTime turns the elapsed time into a state, and the state is then read. Restarts in
 * the middle of a run check that the state and its times are stored. Skill values and upgrade
 * costs are read during a hire, since that is when the helper's items count for the player.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "base/json_mapping.h"
#include "core/records/bean_vault.h"
#include "core/staff/helper_mgr.h"
#include "core/staff/special_workers.h"
#include "core/tables/data_food.h"
#include "core/tables/data_upgrade_task.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

// Its hat earns 5 at level 1 and takes 10 off machines; the whisk's profit is not its main skill.
BeanHelper SkilledHelper() {
  return {.name = "Ada",
          .hat = EquipAttr{.id = 1, .lv = 1, .quality = EquipQuality::Rare},
          .hand = EquipAttr{.id = 3},
          .hand2 = EquipAttr{.id = 1}};
}

// CheckTime has to come between the skip and the reading, as it is the step that moves the state
// on.
HireState StateAfter(double seconds) {
  engine::Clock().Skip(seconds);
  DataMgr::helperMgr().CheckTime(false);
  return HelperMgr::HelperState();
}

TEST(HelperMgrTest, HireRunsRepeatsOnceAndCoolsDown) {
  test::TestGame game;
  EXPECT_EQ(HelperMgr::HelperSkillValue(EquipSkill::Profit), 0);
  DataMgr::helperMgr().ChooseHelper(SkilledHelper());
  // The hire must survive a restart before its time is measured.
  game.Restart();

  EXPECT_EQ(StateAfter(299), HireState::Hired);
  // Neither a second hire nor the ad's repeat while the first runs.
  EXPECT_FALSE(DataMgr::helperMgr().ChooseHelper({}));
  EXPECT_FALSE(DataMgr::helperMgr().ChooseHelperAdsAgain());
  EXPECT_EQ(HelperMgr::HelperSkillValue(EquipSkill::Profit), 5);
  EXPECT_EQ(HelperMgr::HelperSkillValue(EquipSkill::MachineDiscount), 105);

  // 299 + 1 = 300 seconds, the full length of a hire.
  EXPECT_EQ(StateAfter(1), HireState::HireEnded);
  EXPECT_EQ(HelperMgr::HelperSkillValue(EquipSkill::Profit), 0);
  // The hire no longer helps the player, but the helper's own skill can still be asked for by
  // naming the character type.
  EXPECT_EQ(HelperMgr::HelperSkillValue(EquipSkill::Profit, CharacterType::Helper), 5);

  EXPECT_TRUE(DataMgr::helperMgr().ChooseHelperAdsAgain());
  EXPECT_EQ(StateAfter(299), HireState::HiredAgain);
  EXPECT_EQ(StateAfter(101), HireState::Cooldown);
  EXPECT_EQ(StateAfter(799), HireState::Cooldown);
  // Choosing comes back 299 + 101 + 799 + 1 = 1200 seconds after the repeat began, and not a
  // second earlier.
  EXPECT_EQ(StateAfter(1), HireState::Choosing);
}

TEST(HelperMgrTest, UpgradeDiscountComesFromAnotherSkillThanThePlayers) {
  // The hat has skill 10 at 20 and skill 11 at 10; the other item has skill 18 at 5.
  const test::TestGame game;
  DataMgr::helperMgr().ChooseHelper({.hat = EquipAttr{.id = 1}, .hand = EquipAttr{.id = 2000}});
  EXPECT_EQ(DataMgr::dataUpgradeTask().GetUpgradeCost(4), Long3(950));
  EXPECT_EQ(DataMgr::dataFood().GetUpgradeCost(1, 0), Long3("1.8a"));
}

TEST(HelperMgrTest, HireThatEndsWhileTheGameIsClosedIsNotRepeated) {
  test::TestGame game;
  DataMgr::helperMgr().ChooseHelper(SkilledHelper());
  game.RestartAt(game.setup.now.AddMinutes(6));
  // Six minutes outlast the 300 seconds of the hire. In a running game HireEnded would come first
  // and offer the repeat; on a restart that state is passed over.
  EXPECT_EQ(HelperMgr::HelperState(), HireState::Cooldown);
}

TEST(HelperMgrTest, ListIsKeptAndRefreshesRaiseItsOdds) {
  // One hat of each quality, whose group is that quality plus one.
  test::TestGame game(
      {.tables = {{"Equip/Equip",
                   test::TableFile("Group Type Quality / 0 0 0 / 1 0 0 / 2 0 1 / 3 0 2 / 4 0 3 / 5 0 4")}}});
  // Comparing the JSON covers the whole list in one check, whatever was drawn.
  const std::string firstList = base::ToJson(DataMgr::helperMgr().helpers());
  game.Restart();
  HelperMgr& helpers = DataMgr::helperMgr();
  EXPECT_EQ(base::ToJson(helpers.helpers()), firstList);

  HelperMgr::RefreshHelperCountTotal.Set(5);
  // Lists are drawn at random, so the rule is tried on fifty of them, by ad and without one in
  // turn.
  for (int list = 0; list < 50; ++list) {
    const bool isByAd = list % 2 == 0;
    // Set back for every list, since the refresh itself may change the count checked below.
    HelperMgr::RefreshHelperCount.Set(1);
    helpers.isAdsRefreshHelper = isByAd;
    // Puts the manager where the next CheckTime draws a new list.
    HelperMgr::SetHelperState(HireState::ListDue);
    helpers.CheckTime(false);

    // A refresh by ad leaves the count at 1; any other moves it from 1 to 3.
    EXPECT_EQ(HelperMgr::RefreshHelperCount.Get(), isByAd ? 1 : 3);
    EXPECT_THAT(helpers.helpers().size(), testing::AnyOf(4, 5, 6));
    // Asked of every single list, not on average. value() also throws should a helper come without
    // a hat.
    EXPECT_TRUE(std::ranges::any_of(helpers.helpers(),
                                    [](auto& one) { return one.hat.value().quality >= EquipQuality::Epic; }));
  }
}

TEST(SpecialWorkersTest, FirstInvitationIsFreeAndPaidOnesRunOutForTheDay) {
  test::TestGame game;
  DataMgr::beanVault().UpgradeVaultSkill(VaultGroup::AdBoostTime);
  const auto stateAfter = [](double seconds) {
    engine::Clock().Skip(seconds);
    SpecialWorkers::CheckTime();
    return SpecialWorkers::SpecialWorkerState();
  };

  EXPECT_FALSE(SpecialWorkers::ActivateWorker(false));  // the first is the free one
  EXPECT_TRUE(SpecialWorkers::ActivateWorker(true));
  EXPECT_FALSE(SpecialWorkers::ActivateWorker(false));  // they are at work
  // The free shift lasts 300 seconds: after 75 of them three quarters are left, and 75 + 225 ends
  // it.
  EXPECT_EQ(stateAfter(75), WorkerState::Working);
  EXPECT_FLOAT_EQ(SpecialWorkers::ShareLeft(), 0.75f);
  game.Restart();
  EXPECT_FLOAT_EQ(SpecialWorkers::ShareLeft(), 0.75f);
  EXPECT_EQ(stateAfter(225), WorkerState::Idle);
  // The free invitation is spent for good once used; from here on only paid ones are accepted.
  EXPECT_FALSE(SpecialWorkers::ActivateWorker(true));
  for (int paid = 1; paid <= 5; ++paid) {
    SpecialWorkers::ActivateWorker(false);
    EXPECT_EQ(stateAfter(300), WorkerState::Working);
    game.Restart();
    // A paid shift lasts 600 seconds, so half is left after 300. The restart just before shows
    // that the running shift is stored.
    EXPECT_FLOAT_EQ(SpecialWorkers::ShareLeft(), 0.5f);
    EXPECT_EQ(stateAfter(299), WorkerState::Working);
    // The last second of the fifth paid shift leads to UsedUp instead of Idle.
    EXPECT_EQ(stateAfter(1), paid < 5 ? WorkerState::Idle : WorkerState::UsedUp);
  }
  EXPECT_FALSE(SpecialWorkers::ActivateWorker(false));

  game.RestartAt(game.setup.now.AddDays(1));
  // Skipping 0 seconds just runs CheckTime, which sees the new day and allows invitations again.
  EXPECT_EQ(stateAfter(0), WorkerState::Idle);
}

}  // namespace
}  // namespace ladle::core
