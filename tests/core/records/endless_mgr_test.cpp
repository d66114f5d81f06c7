/*
 * Checks how the endless mode draws its next city from a stored bag, what happens to a chapter
 * when its city is repeated, and how costs rise with the count. City, count and bag are all stored
 * values, so a test can set them directly or restart between draws.
 */
#include "core/records/endless_mgr.h"

#include <set>

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace ladle::core {

namespace {

using test::TestGame;

TEST(EndlessMgr, EveryCycleVisitsEachCityOnceAcrossRestarts) {
  TestGame game;
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::set<int> visited;
    for (int draw = 0; draw < 10; ++draw) {
      const int last = EndlessMgr::EndlessCity.Get();
      EndlessMgr::NextRandomCity();
      game.Restart();
      // This also holds for the first draw of a new cycle, when the bag has just been refilled.
      EXPECT_NE(DataMgr::CityId(), last);
      visited.insert(DataMgr::CityId());
    }
    EXPECT_EQ(visited.size(), 10U);
  }
  EXPECT_EQ(EndlessMgr::EndlessCount.Get(), 31);
}

// The bags hold just the current city, nothing, no other existing city, or unreadable text. Each
// is refilled with all ten cities, and the draw leaves nine.
TEST(EndlessMgr, ABagWithNothingToDrawIsRefilled) {
  for (const char* bag : {"[4]", "[]", "[4,77,-1]", "rubbish"}) {
    TestGame game;
    EndlessMgr::EndlessCity.Set(4);
    game.prefs.SetString("RandomCityList", bag);
    EndlessMgr::StartRandomCity();
    EXPECT_NE(EndlessMgr::EndlessCity.Get(), 4) << bag;
    EXPECT_EQ(base::Json::Parse(game.prefs.GetString("RandomCityList")).Size(), 9U) << bag;
  }
}

TEST(EndlessMgr, AnOnlyCityIsRepeatedAfresh) {
  TestGame game({.tables = {{"City/City", test::TableFile("Group Unlock / 0 1 / 1 0")}}});
  EndlessMgr::StartRandomCity();
  game.LoadChapter();
  DataMgr::SetPlayerGold(Long3(5));
  DataMgr::SaveGame();
  EXPECT_TRUE(game.prefs.HasKey("BeanChapter1_0_0"));

  EndlessMgr::NextRandomCity();
  game.LoadChapter();
  // Without this removal the repeated city would resume with the 5 gold saved above.
  EXPECT_FALSE(game.prefs.HasKey("BeanChapter1_0_0"));
  EXPECT_EQ(DataMgr::CityId(), 0);
  EXPECT_EQ(DataMgr::PlayerGold(), Long3(100));
}

TEST(EndlessMgr, CostsGrowEverMoreSlowly) {
  TestGame game;
  for (const auto& [count, city, multiple] :
       {std::tuple(1, 3, 4.2998), {12, 4, 18.9407}, {11, 0, 27.5539}, {31, 9, 75.7819}}) {
    EndlessMgr::EndlessCount.Set(count);
    EndlessMgr::EndlessCity.Set(city);
    EXPECT_NEAR(EndlessMgr::GetCostMultiple(), multiple, 1e-3);
  }
}

}  // namespace

}  // namespace ladle::core
