/*
 * Checks how a copy of the save that comes back from the cloud is parsed, judged against the
 * running game and applied over it. The tests take the current save as a flat JSON object of short
 * keys and text values, change some of them, and send the result through CloudCopy::Parse or the
 * native sync callback. What Apply did is then read from the stored preferences and from the
 * static managers. Those managers are shared state, so a test game has to exist before the save is
 * touched, and the copy has to be taken before the play that it is meant to undo.
 */
#include "core/cloud/cloud_copy.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "core/cloud/cloud_payload.h"
#include "core/records/endless_mgr.h"
#include "core/tasks/challenge_event_mgr.h"
#include "support/event_play.h"
#include "support/native_spy.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

// The running game's save as the cloud would send it back.
base::Json CopyOfSave() {
  // Saving first stores what is held in memory, such as gold a test has just set, before the
  // values are gathered.
  DataMgr::SaveGame();
  base::Json copy;
  // Numbers are carried as text too, which is why the tests compare with "10" and not with 10.
  for (const auto& [key, value] : InitSave()) copy.Set(key, engine::ToText(value));
  return copy;
}

// Goes through text, as a copy from the cloud does. A refused copy gives an empty optional, so a
// caller that uses value() fails its test by the exception.
std::optional<CloudCopy> Parsed(const base::Json& copy) { return CloudCopy::Parse(copy.ToString()); }

TEST(CloudCopyTest, FreshPayloadCarriesTheOwnersDefaults) {
  const test::TestGame game;
  const base::Json copy = CopyOfSave();
  // Pins the number of keys: adding or dropping one in the save has to be a deliberate change here
  // as well.
  EXPECT_EQ(copy.Size(), 78u);
  // An empty text is a valid value for e0, while the next test shows that e5 is refused for it.
  const std::pair<const char*, const char*> values[] = {{"a2", "10"}, {"c3", "-1"}, {"e0", ""}, {"f0", "10"},
                                                        {"f8", "5"},  {"g6", "-1"}, {"m2", "1"}};
  for (const auto& [key, value] : values) EXPECT_EQ(copy[key].AsString(), value) << key;
}

TEST(CloudCopyTest, OneBadValueRefusesTheWholeCopy) {
  const test::TestGame game;
  test::NativeSpy spy;
  const base::Json good = CopyOfSave();
  // Each pair spoils one value of a good copy: text for a number, a number out of range, a
  // fraction, JSON of the wrong shape, null. The keys a0 and a1 are the zero-based city and scene.
  // City 9 is the last one, so "10" is one too far, and city 0 ends with scene 3, so "4" is too.
  // 4294967296 is 2^32, one more than 32 bits can hold.
  const std::pair<const char*, base::Json> faults[] = {
      {"a0", "x"},
      {"a0", "10"},
      {"a0", "-1"},
      {"a1", "4"},
      {"a4", "1.5"},
      {"a5", ""},
      {"a6", R"({"playerGems":"many"})"},
      {"b0", "{}"},
      {"c0", "[]"},
      {"c1", "rubbish"},
      {"h0", "{}"},
      {"e5", ""},
      {"g9", "4294967296"},
      {"i4", "x"},
      {"m0", "10"},
      {"s0", nullptr},
  };
  for (const auto& [key, value] : faults) {
    // The fault is set on a fresh copy of the good save, so the faults don't pile up from round to
    // round.
    NativeBridge::Receive("OnSyncCallback", "0|" + base::Json(good).Set(key, value).ToString());
    // Reading by exchange also empties the spy's lists. Otherwise the tips would add up and the
    // second fault would find two.
    EXPECT_THAT(std::exchange(spy.offers, {}), testing::IsEmpty()) << key << value.ToString();
    EXPECT_THAT(std::exchange(spy.tips, {}), testing::ElementsAre("k_cloudCopyUnreadable"));
  }
  // A missing a6 refuses the copy like a bad one, whereas later tests leave out m0, w0 and w1 and
  // still get a copy.
  base::Json partial = good;
  partial.Remove("a6");
  EXPECT_FALSE(Parsed(partial));
  // After all those refusals the whole save is still what it was.
  EXPECT_EQ(CopyOfSave(), good);

  // The counterpart to the faults: without it, a callback that never makes an offer would pass the
  // loop above.
  NativeBridge::Receive("OnSyncCallback", "0|" + good.ToString());
  EXPECT_THAT(spy.offers, testing::ElementsAre(good.ToString()));
}

TEST(CloudCopyTest, EachKeyIsAppliedByItsRuleWhateverTheirOrder) {
  test::TestGame game;
  // Records 777 gold in city 2, scene 1, then goes back to the first restaurant. With the stored
  // chapter deleted below, the 777 can only return through the copy's c0.
  DataMgr::LoadEntity(2, 1);
  DataMgr::SetPlayerGold(Long3(777));
  const std::string chapter = CopyOfSave()["c0"].AsString();
  DataMgr::LoadEntity(0, 0);
  game.prefs.DeleteKey("BeanChapter2_1");
  game.prefs.SetInt("AdventureRingLevel", 1);
  game.prefs.SetInt("SummerDivingMeter", 9);
  game.prefs.SetString("BeanVault", R"([{"id":0,"lv":2}])");
  // Taken after the preferences above were set, so those values are part of the copy. The extra z9
  // doesn't stop it from being parsed.
  const base::Json values = CopyOfSave()
                                .Set("a0", "2")
                                .Set("a1", "1")
                                .Set("a2", "14")
                                .Set("a5", "1000")
                                .Set("b2", "")
                                .Set("c0", chapter)
                                .Set("f3", "x")
                                .Set("g4", "1")
                                .Set("i4", "")
                                .Set("m0", "4")
                                .Set("m1", "1")
                                .Set("m2", "2")
                                .Set("m3", "{}")
                                .Set("z9", "unknown");
  // Adds the members last to first, so a rule that leaned on a0 and a1 coming before the chapter
  // in c0 would show here.
  base::Json reversed;
  std::for_each(values.Members().rbegin(), values.Members().rend(),
                [&](const auto& member) { reversed.Set(member.first, member.second); });
  Parsed(reversed).value().Apply();

  // City 2 and scene 1 count from zero, the level's name from one.
  EXPECT_EQ(DataMgr::LevelId(), "3-2");
  EXPECT_EQ(DataMgr::PlayerGold(), Long3(777));
  // The key is put together from m2, m0 and m1, here 2, 4 and 1. As the three differ, a mix-up
  // would give another key.
  EXPECT_EQ(game.prefs.GetString("BeanChapter2_4_1"), "{}");
  // The vault's level 2 and the ring level 1 survive, while the diving meter falls from 9 to 0:
  // the keys don't share one rule.
  EXPECT_THAT(game.prefs.GetString("BeanVault"), testing::HasSubstr(R"("lv":2)"));
  EXPECT_EQ(game.prefs.GetInt("AdventureRingLevel"), 1);
  EXPECT_EQ(game.prefs.GetInt("SummerDivingMeter"), 0);
  EXPECT_EQ(game.prefs.GetInt("GuideVault"), 1);
  EXPECT_EQ(DataMgr::gameLanguage(), GameLanguage::French);
  EXPECT_EQ(DataMgr::FirstInGame().Ticks(), 1000);
}

TEST(CloudCopyTest, NothingPlayedSinceTheCopyOutlastsIt) {
  const test::TestGame game;
  DataMgr::LoadEntity(0, 1);
  const Long3 startingGold = DataMgr::PlayerGold();
  const CloudCopy copy = Parsed(CopyOfSave()).value();

  // Saves as well, so that Apply has to deal with stored progress and not just with what is in
  // memory.
  const auto earn = [] {
    DataMgr::SetPlayerGold(Long3(777));
    DataMgr::SaveGame();
  };
  // Later progress is left in two places, a normal chapter and an endless one, neither of which
  // the copy knows.
  DataMgr::LoadEntity(1, 0);
  earn();
  EndlessMgr::StartRandomCity();
  EndlessMgr::EndlessStart.Set(1);
  test::TestGame::LoadChapter();
  earn();

  copy.Apply();
  test::TestGame::LoadChapter();
  EXPECT_EQ(DataMgr::gameMode(), GameMode::Normal);
  EXPECT_EQ(DataMgr::LevelId(), "1-2");
  // The 777 earned here after the copy is gone, and the chapter begins anew with the starting
  // gold.
  DataMgr::LoadEntity(1, 0);
  EXPECT_EQ(DataMgr::PlayerGold(), startingGold);
}

TEST(CloudCopyTest, SummaryComparesCityThenSceneThenGems) {
  const test::TestGame game;
  DataMgr::LoadEntity(1, 0);
  DataMgr::SetPlayerGems(500);
  base::Json values = CopyOfSave().Set("version", "2024-02-03 04:05");
  // Without m0 the copy is still accepted, and Endless() answers -1.
  values.Remove("m0");
  const CloudCopy copy = Parsed(values).value();
  EXPECT_EQ(copy.SavedAt(), base::DateTime(2024, 2, 3, 4, 5));
  EXPECT_EQ(copy.Endless(), -1);
  EXPECT_EQ(copy.Gold(), DataMgr::PlayerGold());
  // City, scene and gems are all equal here, and a tie counts in favour of the copy.
  EXPECT_TRUE(copy.IsNewerThanLocal());

  DataMgr::SetPlayerGems(501);
  EXPECT_FALSE(copy.IsNewerThanLocal());
  // Set changes values itself, so a1 stays 1 for the lines below. The further scene now outweighs
  // the copy's 500 gems against 501.
  EXPECT_TRUE(Parsed(values.Set("a1", "1"))->IsNewerThanLocal());
  EXPECT_EQ(Parsed(values)->Gold(), Long3(1000));
  // City 0 loses to the local city 1, although its scene 3 is further than the local scene 0.
  EXPECT_FALSE(Parsed(values.Set("a0", "0").Set("a1", "3"))->IsNewerThanLocal());
}

TEST(CloudCopyTest, OfferShowsTheGemsThatARestoreGives) {
  const test::TestGame game;
  DataMgr::SetPlayerGems(600);
  base::Json values = CopyOfSave();
  // Raises just the plain number inside a6. The offer still shows the 600 gems that were set
  // before the copy was made.
  values.Set("a6", base::Json::Parse(values["a6"].AsString()).Set("playerGems", 99999).ToString());
  EXPECT_EQ(Parsed(values).value().Gems(), 600);
}

TEST(CloudCopyTest, RestoreStaysInEndlessModeOnlyIfTheCopyHasBeenThere) {
  for (const int hasBeenThere : {0, 1}) {
    test::TestGame game;
    // Set before the copy is made. The local game enters endless mode in both rounds, so the
    // copy's value alone decides the outcome.
    EndlessMgr::EndlessStart.Set(hasBeenThere);
    const CloudCopy copy = Parsed(CopyOfSave()).value();
    EndlessMgr::StartRandomCity();
    EndlessMgr::EndlessStart.Set(1);
    game.LoadChapter();
    copy.Apply();
    EXPECT_EQ(DataMgr::gameMode(), hasBeenThere ? GameMode::Endless : GameMode::Normal);
  }
}

// A copy made in week 55, with progress in the challenge and a task of the event done and not yet paid,
// applied in that week and in the next, where the event's other task has been done. A copy of an older build
// says only when the cloud took it.
TEST(CloudCopyTest, AWeeksEventAndChallengeAreAppliedOnlyInThatWeek) {
  const struct {
    base::DateTime applied;
    bool isOlderBuild;
    bool isOfItsWeek;
  } cases[] = {
      {test::January(21), false, true}, {test::January(26), false, false}, {test::January(26), true, false}};
  for (const auto& [applied, isOlderBuild, isOfItsWeek] : cases) {
    SCOPED_TRACE(applied.ToString());
    test::EventPlay game(test::January(18));
    DataMgr::SetCurrScene(3);
    ChallengeEventMgr::UpdateChallengeTask(TaskType{0}, 2, false, true);
    game.CheckAt(test::January(19));
    game.Enter();
    game.ReachLevel(0, 2);
    base::Json copy = CopyOfSave();
    // Without w0 and w1 the week has to come from the version's time, which lies in the week the
    // copy was made.
    if (isOlderBuild) {
      copy.Remove("w0");
      copy.Remove("w1");
      copy.Set("version", "2024-01-19 12:00");
    }
    // Paid after the copy was made, so a 0 among the rewards at the end must have come from the
    // copy.
    ASSERT_TRUE(GameEventMgr::TakeReward());
    if (!isOfItsWeek) {
      game.CheckAt(test::January(24));
      game.CheckAt(test::January(26));
      game.CheckAt(test::January(26));
      game.Enter();
      game.ReachLevel(1, 2);
    }
    game.SetClock(applied);

    Parsed(copy).value().Apply();
    EXPECT_EQ(GameEventMgr::GetEventTaskBean(0)->state,
              isOfItsWeek ? EventTaskState::Done : EventTaskState::Running);
    // One task is finished in all three cases: task 0 from the copy in its own week, otherwise
    // task 1 from local play.
    EXPECT_EQ(GameEventMgr::GetEventTaskFinishCount(), 1);
    EXPECT_EQ(ChallengeEventMgr::GetChallengeTaskBean(1)->progress, isOfItsWeek ? 2 : 0);
    std::vector<int> owed;
    while (const auto reward = GameEventMgr::TakeReward()) owed.push_back(reward->eventId);
    // In its week the copy brings back reward 0. A week later that unpaid reward is still handed
    // over beside the local 1, but a copy of an older build leaves just the 1.
    const std::vector<int> expected = isOlderBuild  ? std::vector{1}
                                      : isOfItsWeek ? std::vector{0}
                                                    : std::vector{0, 1};
    EXPECT_EQ(owed, expected);
  }
}

// Until the week's challenge begins, its list is drawn anew at every start: a copy made before then holds one
// that the challenge has since replaced, and leaves the list drawn when it began.
TEST(CloudCopyTest, ACopyMadeBeforeTheChallengeBeganLeavesItsList) {
  test::EventPlay game(test::January(18));
  DataMgr::SetCurrScene(3);
  ChallengeEventMgr::UpdateChallengeTask(TaskType{0}, 2, false, true);
  // On the Monday after, before the challenge's days; on the Wednesday the challenge draws its list.
  game.CheckAt(test::January(22));
  const base::Json copy = CopyOfSave();
  game.CheckAt(test::January(24));
  // Makes sure that the new list starts at 0 and not at the 2 recorded above, before Apply is
  // tried on it.
  ASSERT_EQ(ChallengeEventMgr::GetChallengeTaskBean(1)->progress, 0);
  game.SetClock(test::January(25));
  Parsed(copy).value().Apply();
  EXPECT_EQ(ChallengeEventMgr::GetChallengeTaskBean(1)->progress, 0);
}

}  // namespace
}  // namespace ladle::core
