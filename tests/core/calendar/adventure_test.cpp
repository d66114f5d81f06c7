/*
 * Plays the adventure tracks from entry to reward: keys and levels live in stored prefs,
 * EnterEvent and ExitEvent ask for a scene transition, and FinishEvent is a routine that shows the
 * rewards before it settles the key and the level. The tests answer the requests in place of the
 * windows and the scene change. A transition counts as running until EndTransition is called, and
 * others asked for meanwhile are dropped.
 */
#include <array>

#include <gtest/gtest.h>

#include "core/calendar/adventure_mgr.h"
#include "core/calendar/event_transition.h"
#include "core/data/data_mgr.h"
#include "engine/runtime/host.h"
#include "support/event_play.h"

namespace ladle::core {
namespace {

TEST(Adventure, AWinShowsItsRewardsThenSpendsAKeyAndUnlocksTheNextLevel) {
  // As {free keys, gold keys, selected level, highest level}. The fixture's ring track has two levels.
  using Standing = std::array<int, 4>;
  // The first win spends the free key before any gold one and opens level 1. The second replays a
  // lower level, so it costs a gold key and unlocks nothing. The third wins a key in the window
  // and spends that one, leaving the 3 gold keys; level 1 is the last, so the selection stays.
  const struct {
    Standing before;
    int keysWon;
    Standing after;
  } wins[] = {
      {{1, 3, 0, 0}, 0, {0, 3, 1, 1}},
      {{0, 3, 0, 1}, 0, {0, 2, 0, 1}},
      {{0, 3, 1, 1}, 1, {0, 3, 1, 1}},
  };
  // In the order of Standing, because the helper and the loop below match them by index.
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
      // A window that reads the keys or the level must still see them as they were before the win.
      EXPECT_EQ(standing(), win.before);
      prefs[0].Set(prefs[0].Get() + win.keysWon);
    });
    hud.StartRoutine(AdventureMgr::FinishEvent());
    game.Run(1.4);
    // The window has not been asked yet either: in the third case it would already have added its
    // key. Both the window and the spending fall within the next 0.2 seconds.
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
  // Does what the scene change would do, in either direction: the flag is flipped before the
  // chapter loads, and the transition is ended last, or the way back out would be dropped.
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
  // The handler also called AutoShowSelectView on the way in, and it must not reopen the selection
  // there.
  EXPECT_TRUE(reopened.empty());

  AdventureMgr::ExitEvent();
  // A second call after the return adds nothing: the selection reopens once per exit.
  AdventureMgr::AutoShowSelectView();
  EXPECT_EQ(reopened, std::vector{AdventureTrack::Necklace});
  EXPECT_EQ(AdventureMgr::GetAdventureFreeKeyNum(AdventureTrack::Necklace), 5);
}

TEST(Adventure, ANewDayTopsFreeKeysUpToTwo) {
  test::EventPlay game(test::January(1));
  // Two is a level to fill up to, not an amount to add: 1 becomes 2, not 3. The necklace track,
  // which has more, is not cut down.
  AdventureMgr::Adventure1FreeKeyNum.Set(1);
  game.RestartAt(test::January(2));
  EXPECT_EQ(AdventureMgr::GetAdventureFreeKeyNum(AdventureTrack::Ring), 2);
  EXPECT_EQ(AdventureMgr::GetAdventureFreeKeyNum(AdventureTrack::Necklace), 5);
}

TEST(Adventure, TheRollDrawsEachRewardByItsOddsAndStoresIt) {
  // Level 1 draws rare rings only; level 2's odds come to nothing, so each reward repeats the quality before.
  test::TestGame game({.tables = {{"Equip/Equip", test::TableFile("Group Type InitLv Quality CanUse / "
                                                                  "0 0 0 0 0 / 10 5 0 0 1 / 11 5 -1 1 1")},
                                  {"AdventureEvent/AdventureEvent",
                                   test::TableFile("eventType lv sceneId rewardNum commonRate rareRate / "
                                                   "0 0 0 3 0 100 / 0 1 0 2 0 0 / 1 0 0 1 100 0")}}});
  // RollReward takes no arguments: the track set here and its selected level pick the row.
  AdventureMgr::SetAdventureIndex(AdventureTrack::Ring);
  const std::size_t before = DataMgr::beanEquip().GetAllEquipBeans().size();
  const AdventureReward rare = AdventureMgr::RollReward();
  ASSERT_EQ(rare.items.size(), 3u);
  for (const EquipItem& item : rare.items) {
    EXPECT_EQ(item->id, 11);
    EXPECT_EQ(item->lv, -1) << "a row that starts as a blueprint arrives as one";
  }
  EXPECT_FALSE(rare.isExtraKey) << "the vault's skill is not bought";

  AdventureMgr::SelectRingLevel.Set(1);
  const AdventureReward leftover = AdventureMgr::RollReward();
  ASSERT_EQ(leftover.items.size(), 2u);
  // The call before ended on Rare, yet this one gives Common, so the quality to repeat starts
  // afresh with each roll.
  EXPECT_EQ(leftover.items[0]->id, 10);
  game.Restart();
  // Three items from the first roll and two from the second, read back after a restart.
  EXPECT_EQ(DataMgr::beanEquip().GetAllEquipBeans().size(), before + 5);
}

// A damaged save may hold fewer keys than none: they neither let a player in nor are spent.
TEST(Adventure, KeysBelowNoneAreNone) {
  test::TestGame game;
  int entered = 0;
  const auto scene = HandleRequest<AdventureTransitionRequest>([&](const auto&) {
    ++entered;
    EndTransition();
  });
  AdventureMgr::Adventure1FreeKeyNum.Set(-2);
  AdventureMgr::AdventureGoldKeyNum.Set(-1);
  EXPECT_FALSE(AdventureMgr::HasKey(AdventureTrack::Ring));
  AdventureMgr::SetAdventureFreeKeySub();
  EXPECT_EQ(AdventureMgr::Adventure1FreeKeyNum.Get(), -2);
  EXPECT_EQ(AdventureMgr::AdventureGoldKeyNum.Get(), -1);

  // The two kinds are not added up: -2 free and 1 gold still make one usable key, and the gold one
  // is spent.
  AdventureMgr::AdventureGoldKeyNum.Set(1);
  EXPECT_TRUE(AdventureMgr::HasKey(AdventureTrack::Ring));
  AdventureMgr::SetAdventureFreeKeySub();
  EXPECT_EQ(AdventureMgr::AdventureGoldKeyNum.Get(), 0);
  AdventureMgr::EnterEvent(AdventureTrack::Ring);
  EXPECT_EQ(entered, 1);
}

// One way through at a time: a tap on the way out as the event closes is not a second journey back in.
TEST(Transitions, ASecondWhileOneRunsIsDropped) {
  test::EventPlay game(test::January(21));
  std::vector<int> asked;
  // This handler leaves the transition running, so the two calls after EnterEvent arrive while it
  // lasts. The exit is accepted once EndTransition has been called.
  const auto scene = HandleRequest<EventTransitionRequest>(
      [&](const auto& request) { asked.push_back(request.eventIndex); });
  GameEventMgr::EnterEvent();
  GameEventMgr::ExitEvent();
  AdventureMgr::EnterEvent(AdventureTrack::Ring);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_TRUE(IsTransitionRunning());
  EndTransition();
  GameEventMgr::ExitEvent();
  EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
}  // namespace ladle::core
