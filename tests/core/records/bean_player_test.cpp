/*
 * Checks what the player record stores and what the passing of time does to it. Stored values are
 * altered between two runs of the game, and dates are reached either by restarting at them or by
 * letting the clock run over midnight. Both routes must give the same resets, once per day, and
 * the results must still be there after a restart.
 */
#include "core/records/bean_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/calendar/adventure_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_shop.h"
#include "core/records/encryptor.h"
#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::core {

namespace {

using test::TestGame;

// The edit is made between Quit and Start, so that the running game can neither overwrite it nor
// carry on with the value it has in memory.
void EditStoredPlayer(TestGame& game, const char* member, base::Json value) {
  game.Quit();
  game.prefs.SetString(
      "BeanPlayer",
      base::Json::Parse(game.prefs.GetString("BeanPlayer")).Set(member, std::move(value)).ToString());
  game.Start();
}

TEST(BeanPlayer, BelievesTheEncipheredCopyWhileItCanBeRead) {
  TestGame game;
  EditStoredPlayer(game, "playerGems", 500);
  EXPECT_EQ(DataMgr::PlayerGems(), 500) << "no copy yet";

  DataMgr::SetPlayerGems(600);
  DataMgr::SetBoxNum(BoxType::PetBox, 2);
  EditStoredPlayer(game, "playerGems", 99999);
  EditStoredPlayer(game, "havePetBoxnNum", 99);
  EXPECT_EQ(DataMgr::PlayerGems(), 600);
  EXPECT_EQ(DataMgr::BoxNum(BoxType::PetBox), 2);

  // With the copy unreadable, the plain figure is used. It is 600 again and not 99999, because the
  // game has stored its own figure since that edit.
  test::LogCapture log;
  EditStoredPlayer(game, "playerGemsS", "AAAA");
  EXPECT_EQ(DataMgr::PlayerGems(), 600);
  EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("cannot be deciphered")));
}

TEST(Encryptor, MakesOneBlockOfAnyNumber) {
  // Twenty-two base64 characters and two of padding are 16 bytes.
  EXPECT_THAT(Encryptor::Encrypt(5), testing::MatchesRegex("[A-Za-z0-9+/]{22}=="));
  EXPECT_EQ(Encryptor::DecryptToLong(Encryptor::Encrypt(INT64_MIN)), INT64_MIN);
  // Reading as an int keeps the low 32 bits, so 2^32 + 7 comes back as 7.
  EXPECT_EQ(Encryptor::DecryptToInt(Encryptor::Encrypt((1LL << 32) + 7)), 7);
}

// The fixture's first day is Wednesday, January 3, and weeks begin on Monday. Daily resets follow
// the calendar date, but playGameDay does not: January 4 at 8:00 is a new day and still leaves it
// at 1, while noon on January 8 gives 6.
TEST(BeanPlayer, ResetsDailyCountersOnANewDayAndWeeklyOnesInANewWeek) {
  const struct {
    base::DateTime start;
    bool isNewDay, isNewWeek;
    int playGameDay;
  } cases[] = {
      {{2024, 1, 3, 23, 59}, false, false, 1}, {{2024, 1, 2, 12}, false, false, 1},  // the clock was put back
      {{2024, 1, 4, 8}, true, false, 1},       {{2024, 1, 8, 12}, true, true, 6},
      {{2024, 1, 9, 12}, true, true, 7},  // Monday was missed
  };
  for (const auto& day : cases) {
    SCOPED_TRACE(day.start.ToString());
    TestGame game;
    DataMgr::beanPlayer().SetTotalTodayWatchAdCount(4);
    DataMgr::beanPlayer().SetTotalWeekWatchAdCount(9);
    DataMgr::beanPlayer().GetAdsDailyRewardBean(0)->state = 1;
    DataMgr::beanPlayer().GetAdsWeeklyRewardBean().state = 1;
    DataMgr::beanPlayer().SetBuyDailyDealState(DailyDealState::Handled);
    DataMgr::SetPurchaseBuy(17);
    BeanPlayer::CurrDayLikeOrderCount.Set(0);
    game.RestartAt(day.start);

    BeanPlayer& player = DataMgr::beanPlayer();
    EXPECT_EQ(player.IsNewDay(), day.isNewDay);
    EXPECT_EQ(player.TotalTodayWatchAdCount(), day.isNewDay ? 0 : 4);
    EXPECT_EQ(player.GetAdsDailyRewardBean(0)->state, day.isNewDay ? 0 : 1);
    // This counter is refilled to 3 on a new day, not cleared to 0 like the ad counts.
    EXPECT_EQ(BeanPlayer::CurrDayLikeOrderCount.Get(), day.isNewDay ? 3 : 0);
    EXPECT_EQ(DataMgr::IsPurchaseBuy(17), !day.isNewDay);
    EXPECT_EQ(player.TotalWeekWatchAdCount(), day.isNewWeek ? 0 : 9);
    EXPECT_EQ(player.GetAdsWeeklyRewardBean().state, day.isNewWeek ? 0 : 1);
    // On Monday the 8th itself, the next week is already the 15th.
    EXPECT_EQ(player.dtNextWeek(), base::DateTime(2024, 1, day.start.Day() < 8 ? 8 : 15));
    // playGameDay is read from the stored text, so the record has to be saved first.
    player.Save();
    EXPECT_EQ(base::Json::Parse(game.prefs.GetString("BeanPlayer"))["playGameDay"].AsInt(), day.playGameDay);
  }
}

TEST(BeanPlayer, MidnightRefillsTheKeysAndRaisesNewDayOnceWhicheverCheckSeesIt) {
  for (const bool bridgeFirst : {false, true}) {
    TestGame game({.now = {2024, 1, 3, 23, 59, 58}, .syncClock = true});
    AdventureMgr::Adventure1FreeKeyNum.Set(0);
    int newDays = 0;
    const auto listening = ChangeNotify::Subscribe(ChangeNotifys::NewDay, [&] { ++newDays; });

    // Either the clock is moved to midnight before the game runs on, or the four seconds of
    // running cross it.
    if (bridgeFirst) game.SetClock({2024, 1, 4});
    game.Run(4);
    EXPECT_EQ(AdventureMgr::Adventure1FreeKeyNum.Get(), 2);
    // One key is neither the spent 0 nor the refilled 2, so a second refill by the sync would
    // show.
    AdventureMgr::Adventure1FreeKeyNum.Set(1);
    NativeBridge::TestOnSyncTime();
    EXPECT_EQ(AdventureMgr::Adventure1FreeKeyNum.Get(), 1);
    EXPECT_EQ(newDays, 1);
  }
}

TEST(BeanPlayer, AMidnightInPlayPutsTheDailyDealOnSaleAgain) {
  TestGame game({.now = {2024, 1, 3, 23, 59, 58}});
  DataMgr::LoadEntity(0, 3);  // where the deal begins
  BeanPlayer& player = DataMgr::beanPlayer();
  player.InitDailyDealPackState(true);
  DataMgr::beanShop().ResetDailyPacks();
  DataMgr::SetPurchaseBuy(17);
  game.Run(3);
  EXPECT_FALSE(DataMgr::IsPurchaseBuy(17));
  EXPECT_EQ(player.BuyDailyDealState(), DailyDealState::Handled);
  EXPECT_EQ(player.DailyDealTime(), base::DateTime(2024, 1, 5));
  // The deal must be on sale again in storage too, or the old purchase would return with the next
  // start.
  game.Kill();
  game.Start();
  EXPECT_FALSE(DataMgr::IsPurchaseBuy(17));
}

// The first entry is complete and says claimed, but the text breaks off in the second. The whole
// track is dropped, so entry 0 reads as unclaimed.
TEST(BeanPlayer, AnUnreadableAdTrackCountsAsAbsent) {
  TestGame game;
  game.Quit();
  game.prefs.SetString("BeanAdsDailyReward", R"([{"index":0,"state":1},{"index":)");
  game.Start();
  EXPECT_EQ(DataMgr::beanPlayer().GetAdsDailyRewardBean(0)->state, 0);
}

TEST(BeanPlayer, TheSignInFallsDueAtMidnight) {
  TestGame game({.now = {2024, 1, 3, 23, 59, 57}});
  DataMgr::beanPlayer().SetDtSignInTime(game.setup.now);
  DataMgr::beanPlayer().SetIsSignInToDay(true);
  // This stops at 23:59:59.5, half a second before the sign-in falls due; the next run ends at
  // 00:00:01.5.
  game.Run(2.5);
  EXPECT_TRUE(DataMgr::beanPlayer().IsSignInToDay());
  game.Run(2);
  EXPECT_FALSE(DataMgr::beanPlayer().IsSignInToDay());
}

TEST(BeanPlayer, BoughtBoostsAddUpAndTheAdBoostIsCapped) {
  TestGame game;
  BeanPlayer& player = DataMgr::beanPlayer();
  player.SetAdsBoostTimeLeft(game.setup.now.AddHours(3));
  EXPECT_EQ(player.AdsBoostTimeLeft(), game.setup.now.AddHours(1));
  player.SetPur2XBoostTime(10);
  player.SetPur2XBoostTime(30);
  EXPECT_EQ(player.Pur2XBoostTimeLeft(), game.setup.now.AddMinutes(40));

  // Nor is it longer after the clock has been set a year back.
  game.RestartAt(game.setup.now.AddDays(-365));
  // The ad boost is cut to an hour from the new time, whereas the bought one keeps its original
  // end: setup.now is now a year earlier, and adding 365 days leads back to it.
  EXPECT_EQ(DataMgr::beanPlayer().AdsBoostTimeLeft(), game.setup.now.AddHours(1));
  EXPECT_EQ(DataMgr::beanPlayer().Pur2XBoostTimeLeft(), game.setup.now.AddDays(365).AddMinutes(40));
}

TEST(BeanPlayer, TheFreeBoxStopsAtItsLastLevel) {
  TestGame game;
  BeanPlayer& player = DataMgr::beanPlayer();
  // Level 0 takes 2 exp, so the second call reaches level 1 with nothing left over. That is the
  // last level, and the third call changes nothing.
  for (const auto& [lv, exp] : {std::pair(0, 1), {1, 0}, {1, 0}}) {
    player.AddFreeBoxExp(false);
    EXPECT_EQ(std::pair(player.AdsFreeBoxLv(), player.AdsFreeBoxExp()), std::pair(lv, exp));
  }
  EXPECT_EQ(player.AdsFreeBoxTimes(), kFreeBoxUntouched);
}

}  // namespace

}  // namespace ladle::core
