/*
 * Checks the two ways out of a finished restaurant, renovation to the next scene and flight to the
 * next city, against a scene table that the fixture supplies. A test loads a city and scene,
 * brings the machines to their maximum, begins a move and then reads the box counts, guide flags
 * or pending move that it left. The counts are totals of the running game, so a test that makes
 * several moves compares the sum. The move's reward comes from the row of the scene being left.
 */
#include "progression/big_map/moves.h"

#include <gtest/gtest.h>

#include "core/calendar/game_event_mgr.h"
#include "core/data/pending_move.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_pass.h"
#include "core/records/endless_mgr.h"
#include "core/requests/progression_requests.h"
#include "core/requests/requests.h"
#include "desktop/desktop_layer.h"
#include "support/test_game.h"

namespace ladle::progression {
namespace {

using core::BoxType;
using core::DataMgr;

class MovesTest : public testing::Test {
 protected:
  // Meets the machine condition for leaving. The load must come first, since beanChapter() is the
  // record of the loaded restaurant.
  static void Finish(int city, int scene) {
    DataMgr::LoadEntity(city, scene);
    DataMgr::beanChapter().DebugSetAllMachineToMax();
  }

  // Small and big.
  static std::pair<int, int> Boxes() {
    return {DataMgr::BoxNum(BoxType::SmallBox), DataMgr::BoxNum(BoxType::BigBox)};
  }

  // The last row of a city decides between the two moves: scene 3 ends city 0 and flies, while
  // scenes 0 to 2 renovate. RewardBoxType 0 pays small boxes and 1 big ones.
  test::TestGame game{{.syncClock = true, .tables = {{"Scenes/Scenes", test::TableFile(R"(
    CityGroup Group Unlock RewardBoxType RewardBoxNum InitCoins RenovateCost
    0         0     1      0             0            100       1a
    0         1     1      0             2            100       1a
    0         2     1      2             5            100       1a
    0         3     1      1             3            100       1a
    1         0     1      0             1            100       1a
    1         1     1      1             1            100       1a
    -1        0     1      1             1            100       1a
    -1        1     1      1             1            100       1a)")}}}};
  // Declared after the game, so it is destroyed before it. It is optional so that a test can
  // replace it with one that has other options.
  std::optional<desktop::DesktopLayer> layer{std::in_place};
};

TEST_F(MovesTest, AMoveStoresItsBoxesAndItselfAtOnceSoThatACrashLosesNeitherNorPaysTwice) {
  Finish(0, 1);
  ASSERT_TRUE(BeginRenovation());
  game.Kill();
  game.Start();
  EXPECT_EQ(Boxes(), std::pair(2, 0));
  EXPECT_EQ(core::PendingMoveNow(), core::PendingMove::NextScene);
}

TEST_F(MovesTest, RenovationNeedsEveryMachineAtItsMaximumAndPaysOnceForNothing) {
  DataMgr::LoadEntity(0, 1);
  DataMgr::beanChapter().SetMachineLvUpToMax(0);
  EXPECT_FALSE(BeginRenovation());

  // The second machine completes the condition, yet flight stays refused because scene 1 is not
  // the last of city 0. The gold of 100 below is the row's InitCoins, untouched by the move.
  DataMgr::beanChapter().SetMachineLvUpToMax(1);
  EXPECT_EQ(BeginFlight(), FlightResult::Refused);
  EXPECT_TRUE(BeginRenovation());
  EXPECT_FALSE(BeginRenovation());
  EXPECT_EQ(Boxes(), std::pair(2, 0));
  EXPECT_EQ(DataMgr::PlayerGold(), core::Long3(100));
  EXPECT_EQ(core::guide::GuideOpenBox.Get(), 0);
  EXPECT_EQ(core::guide::GuideGoRenovate.Get(), 1);
}

TEST_F(MovesTest, NoBoxesAndUnknownBoxesGrantNothingButTheEndlessModeAlwaysPays) {
  Finish(0, 0);
  EXPECT_TRUE(BeginRenovation());
  EXPECT_EQ(core::guide::GuideOpenBox.Get(), -1);
  // This row promises 5 boxes of type 2, which is neither small nor big, so both counts stay at 0.
  Finish(0, 2);
  EXPECT_TRUE(BeginRenovation());
  EXPECT_EQ(Boxes(), std::pair(0, 0));

  core::EndlessMgr::ContinueEndlessMode();
  // The row for city 1, scene 1 names one big box, but the endless mode pays one small box
  // instead.
  Finish(1, 1);
  EXPECT_TRUE(BeginRenovation());
  EXPECT_EQ(Boxes(), std::pair(1, 0));
}

TEST_F(MovesTest, OnlyTheLastRestaurantFliesAndOnlyWithTheOnlinePack) {
  layer.reset();
  layer.emplace(desktop::DesktopOptions{.isPackPresent = false});
  Finish(0, 3);
  EXPECT_FALSE(BeginRenovation());
  EXPECT_EQ(BeginFlight(), FlightResult::NeedsDownload);
  EXPECT_EQ(Boxes(), std::pair(0, 0));

  // With the pack present the same finished restaurant can fly. The refused attempt paid nothing,
  // so the 3 big boxes come from this one success.
  layer.reset();
  layer.emplace();
  EXPECT_EQ(BeginFlight(), FlightResult::Begun);
  EXPECT_EQ(BeginFlight(), FlightResult::Refused);
  EXPECT_EQ(Boxes(), std::pair(0, 3));
}

TEST_F(MovesTest, OnlyTheLastRestaurantOfAllLeadsToTheEndlessMode) {
  EXPECT_FALSE(LeadsToEndlessMode(3));
  DataMgr::LoadEntity(1, 0);
  EXPECT_FALSE(LeadsToEndlessMode(0));
  // The argument is the scene and the city is the loaded one: scene 3 ends city 0, but city 1
  // follows it, whereas scene 1 ends city 1.
  EXPECT_TRUE(LeadsToEndlessMode(1));
}

TEST_F(MovesTest, AWeeklyEventRenovatesWithinItsCityAndNeverFlies) {
  for (const int scene : {0, 1}) {
    core::GameEventMgr::InEvent.Set(true);
    core::GameEventMgr::EventCity.Set(-1);
    core::GameEventMgr::EventScene.Set(scene);
    // The event's city and scene replace the 0, 0 given here. The one big box at the end is that
    // of row -1, 0, as row 0, 0 pays nothing.
    Finish(0, 0);
    ASSERT_EQ(DataMgr::gameMode(), core::GameMode::Event);
    EXPECT_EQ(BeginRenovation(), scene == 0);
    EXPECT_EQ(BeginFlight(), FlightResult::Refused);
  }
  EXPECT_EQ(Boxes(), std::pair(0, 1));
}

TEST_F(MovesTest, PassRewardsHoldThePlayerOnlyWhileTheyCanBeClaimed) {
  EXPECT_FALSE(IsHeldByPassRewards());
  DataMgr::beanPass().GetCurrBuyState()->passLv = 1;
  EXPECT_TRUE(IsHeldByPassRewards());
  // Level 1 alone opens an unclaimed free reward, and marking it as claimed releases the player.
  DataMgr::beanPass().GetPassState(0, 1)->freeState = 1;
  EXPECT_FALSE(IsHeldByPassRewards());
}

}  // namespace
}  // namespace ladle::progression
