#include <array>

#include <gtest/gtest.h>

#include "core/calendar/adventure_mgr.h"
#include "core/calendar/event_transition.h"
#include "engine/runtime/host.h"
#include "support/event_play.h"

namespace ladle::core {
namespace {

TEST(Adventure, AWinShowsItsRewardsThenSpendsAKeyAndUnlocksTheNextLevel) {
  // As {free keys, gold keys, selected level, highest level}. The fixture's ring track has two levels.
  using Standing = std::array<int, 4>;
  const struct {
    Standing before;
    int keysWon;
    Standing after;
  } wins[] = {
      {{1, 3, 0, 0}, 0, {0, 3, 1, 1}},
      {{0, 3, 0, 1}, 0, {0, 2, 0, 1}},
      {{0, 3, 1, 1}, 1, {0, 3, 1, 1}},
  };
  const std::array prefs = {AdventureMgr::Adventure1FreeKeyNum, AdventureMgr::AdventureGoldKeyNum,
                            AdventureMgr::SelectRingLevel, AdventureMgr::AdventureRingLevel};
  const auto standing = [&] {
    return Standing{prefs[0].Get(), prefs[1].Get(), prefs[2].Get(), prefs[3].Get()};
  };
  test::TestGame game;
  engine::Host hud;
  for (const auto& win : wins) {
    for (std::size_t i = 0; i < prefs.size(); ++i) prefs[i].Set(win.before[i]);
    const auto window = HandleRequest<AdventureEndRequest>([&](const AdventureEndRequest& request) {
      EXPECT_TRUE(request.won);
      EXPECT_EQ(standing(), win.before);
      prefs[0].Set(prefs[0].Get() + win.keysWon);
    });
    hud.StartRoutine(AdventureMgr::FinishEvent());
    game.Run(1.4);
    EXPECT_EQ(standing(), win.before);
    game.Run(0.2);
    EXPECT_EQ(standing(), win.after);
  }
}

TEST(Adventure, LeadsToItsTracksRestaurantAndBackToItsLevelSelection) {
  test::TestGame game;
  std::vector<AdventureTrack> reopened;
  const auto window =
      HandleRequest<AdventureRequest>([&](const auto& request) { reopened.push_back(*request.track); });
  const auto scene = HandleRequest<AdventureTransitionRequest>([&](const auto&) {
    AdventureMgr::inAdventureEvent() = !AdventureMgr::inAdventureEvent();
    game.LoadChapter();
    AdventureMgr::AutoShowSelectView();
    EndTransition();
  });
  AdventureMgr::SelectNecklaceLevel.Set(2);  // The track has only one.
  AdventureMgr::EnterEvent(AdventureTrack::Necklace);
  EXPECT_EQ(DataMgr::gameMode(), GameMode::Adventure);
  EXPECT_EQ(AdventureMgr::GetAdventureMapPath(), "-6_0");
  EXPECT_EQ(DataMgr::GetSceneCoefficient(), 2);
  EXPECT_TRUE(reopened.empty());

  AdventureMgr::ExitEvent();
  AdventureMgr::AutoShowSelectView();
  EXPECT_EQ(reopened, std::vector{AdventureTrack::Necklace});
  EXPECT_EQ(AdventureMgr::GetAdventureFreeKeyNum(AdventureTrack::Necklace), 5);
}

TEST(Adventure, ANewDayTopsFreeKeysUpToTwo) {
  test::EventPlay game(test::January(1));
  AdventureMgr::Adventure1FreeKeyNum.Set(1);
  game.RestartAt(test::January(2));
  EXPECT_EQ(AdventureMgr::GetAdventureFreeKeyNum(AdventureTrack::Ring), 2);
  EXPECT_EQ(AdventureMgr::GetAdventureFreeKeyNum(AdventureTrack::Necklace), 5);
}

}  // namespace
}  // namespace ladle::core
