/*
 * Moves a simulated clock through January and checks on which days the merchant, the challenge,
 * the themed events and the summer event run. CheckAt moves the time while the game runs and
 * RestartAt goes through a new start; several tests take both ways because they must end in the
 * same state. The later tests go into what the calendar governs: challenge progress, the
 * merchant's stock, purchases and ads. Day 1 is a Monday in week 53, so day 8 begins week 54 and
 * day 15 week 55.
 */
#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/calendar/merchant_mgr.h"
#include "core/records/bean_equip.h"
#include "core/requests/box_requests.h"
#include "core/settings/game_setting.h"
#include "core/tasks/challenge_event_mgr.h"
#include "support/event_play.h"
#include "support/log_capture.h"
#include "support/native_spy.h"

namespace ladle::core {
namespace {

using test::EventPlay;
using test::January;

// The names come in the fixed order of the checks, each followed by a blank, and Trim drops the
// last one. Two things that overlap give "challenge preview", as on day 4, and a day with nothing
// gives an empty string.
std::string WhatRuns() {
  std::string running;
  if (GameEventMgr::MerchantEventState.Get()) running += "merchant ";
  if (GameEventMgr::LittleEventState.Get()) running += "challenge ";
  if (GameEventMgr::EventState() == EventPhase::Preview) running += "preview ";
  if (GameEventMgr::IsEventOpen()) running += "event ";
  if (SummerEventMgr::SummerEventState() == SummerState::Preview) running += "summer-preview ";
  if (SummerEventMgr::IsSummerEventOpen()) running += "summer ";
  return std::string(base::Trim(running));
}

TEST(Schedule, TheDaysFollowEachOtherWhetherTheGameRunsOnOrRestarts) {
  const std::pair<int, const char*> days[] = {{1, "merchant"},
                                              {2, "merchant"},
                                              {3, "challenge"},
                                              {4, "challenge preview"},
                                              {5, "event"},
                                              {6, "event"},
                                              {7, "event summer-preview"},
                                              {8, "summer"},
                                              {10, "summer"},
                                              {12, "summer"},
                                              {14, "summer"},
                                              {15, "merchant"},
                                              {19, "event"}};
  for (const bool restarts : {false, true}) {
    EventPlay game(January(1, 0));
    EXPECT_EQ(GameSetting::GetCurrWeekOfNum(), 53);
    EXPECT_EQ(GameEventMgr::EventIndex(), 3);
    for (const auto& [day, running] : days) {
      restarts ? game.RestartAt(January(day, 0)) : game.CheckAt(January(day, 0));
      EXPECT_EQ(WhatRuns(), running) << "on day " << day << (restarts ? ", restarted" : "");
    }
    EXPECT_EQ(GameEventMgr::EventCity.Get(), -1);
    EXPECT_EQ(GameEventMgr::dtEventEndTime(), January(22, 0));
  }
}

TEST(Schedule, AnEventEndsWithItsWeekAlsoWhenSummerFollows) {
  // Both Fridays open an event, but day 5 is followed by the summer week and day 19 by an ordinary
  // one. The chapter keys carry the event's city number, -4 and -1.
  for (const auto& [friday, chapter] : {std::pair{5, "BeanChapter-4_0"}, {19, "BeanChapter-1_0"}}) {
    for (const bool restarts : {false, true}) {
      SCOPED_TRACE(fmt::format("from day {}, restarts: {}", friday, restarts));
      EventPlay game(January(friday));
      game.Enter();
      game.CheckAt(January(friday + 2));
      GameEventMgr::BuyEventOfferState.Set(true);
      DataMgr::SaveGame();
      ASSERT_EQ(DataMgr::gameMode(), GameMode::Event);
      ASSERT_TRUE(game.prefs.HasKey(chapter));

      restarts ? game.RestartAt(January(friday + 3)) : game.CheckAt(January(friday + 3));
      EXPECT_EQ(DataMgr::gameMode(), GameMode::Normal);
      EXPECT_FALSE(game.prefs.HasKey(chapter));
      EXPECT_FALSE(game.prefs.HasKey("BeanEventTask"));
      EXPECT_FALSE(GameEventMgr::IsEventPurchaseBuy(52));
    }
  }
}

TEST(Schedule, AStoredTaskThatTheTablesNoLongerHoldIsSkippedWithAnError) {
  struct Case {
    int day;
    const char* key;
    const char* pattern;
    const char* replacement;
  };
  for (const Case& stale : {Case{5, "BeanEventTask", R"("id":\d+)", R"("id":98765)"},
                            Case{8, "SummerDailyTask", R"("groupIds":\[\d+)", R"("groupIds":[98765)"}}) {
    SCOPED_TRACE(stale.key);
    EventPlay game(January(stale.day));
    game.Enter();
    DataMgr::SaveGame();
    game.Quit();
    const std::string stored = game.prefs.GetString(stale.key);
    // Only the first match is replaced, so one task becomes unknown and the others stay as stored.
    // The edit comes after Quit, so nothing that quitting writes can undo it, and the ASSERT_NE
    // below catches a pattern that no longer matches the stored form.
    const std::string named = std::regex_replace(stored, std::regex(stale.pattern), stale.replacement,
                                                 std::regex_constants::format_first_only);
    ASSERT_NE(named, stored);
    game.prefs.SetString(stale.key, named);
    const test::LogCapture log;
    game.Start();
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("98765")));
  }
}

// Tasks stored in one week's event are of another event's table the next week: they give way without a word.
TEST(Schedule, LastWeeksEventTasksGiveWayWithoutAnError) {
  EventPlay game(January(5));
  game.Enter();
  DataMgr::SaveGame();
  ASSERT_FALSE(game.prefs.GetString("BeanEventTask").empty());
  const test::LogCapture log;
  for (const int day : {12, 19}) game.RestartAt(January(day));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(Schedule, QuittingOnTheWayOutOfAnEventLeavesNothingForItsNextRun) {
  EventPlay game(January(7));
  game.Enter();
  DataMgr::SetPlayerGold(Long3(777));
  game.SetClock(January(8, 0));
  // The exit is only begun here, at midnight of day 8, and the restart follows. The 777 gold must
  // not survive it: 35 days after day 5 the same event, city -4, comes round again and has to
  // begin with 100.
  GameEventMgr::CheckTime(false);
  game.RestartAt(January(9));
  game.RestartAt(January(5 + 35));
  game.Enter();
  EXPECT_EQ(DataMgr::CityId(), -4);
  EXPECT_EQ(DataMgr::PlayerGold(), Long3(100));
}

TEST(Schedule, ASummerOfferStaysBoughtAllWeek) {
  EventPlay game(January(8));
  GameEventMgr::BuyBigEventOfferState.Set(true);
  game.CheckAt(January(9));
  game.RestartAt(January(11));
  EXPECT_TRUE(GameEventMgr::IsEventPurchaseBuy(53));
  EXPECT_FALSE(GameEventMgr::IsEventPurchaseBuy(52));
  EXPECT_FALSE(GameEventMgr::IsEventPurchaseBuy(6));
}

TEST(Schedule, AnEventLeftOpenForWeeksGivesWayToThisWeeks) {
  EventPlay game(January(20));
  game.Enter();
  game.ReachLevel(0, 1);
  // It takes two checks to cross over: the first ends the old event and leaves nothing running,
  // the second opens the event of week 56. Its tasks begin at 0 in spite of the level reached
  // before.
  game.CheckAt(January(27));
  EXPECT_EQ(WhatRuns(), "");
  game.CheckAt(January(27));
  EXPECT_EQ(WhatRuns(), "event");
  EXPECT_EQ(GameEventMgr::EventCity.Get(), -2);
  EXPECT_EQ(GameEventMgr::GetEventTaskBean(0)->progress, 0);
}

// Each call of serve adds 4 orders. Those on Tuesday the 16th and in scene 2 add nothing, then 4
// on Wednesday and 4 after the restart on Thursday make 8, still short of the goal, and the next 4
// bring the red dot. Scenes count from 0, so scene 3 is the fourth restaurant.
TEST(Challenge, CountsOnlyOnItsDaysAndIsDrawnOnceAWeek) {
  const auto serve = [] { DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 4); };
  const auto served = [] { return ChallengeEventMgr::GetChallengeTaskBean(2)->progress; };
  EventPlay game(January(16));
  EXPECT_EQ(ChallengeEventMgr::challengeTaskBeans().size(), 2);
  DataMgr::SetCurrScene(3);
  serve();
  EXPECT_EQ(served(), 0) << "not on a Tuesday";

  game.RestartAt(January(17));
  DataMgr::SetCurrScene(2);
  serve();
  EXPECT_EQ(served(), 0) << "not before the fourth restaurant";
  DataMgr::SetCurrScene(3);
  serve();
  game.RestartAt(January(18));
  serve();
  EXPECT_EQ(served(), 8);
  EXPECT_FALSE(ChallengeEventMgr::CanShowRedDot());
  serve();
  EXPECT_TRUE(ChallengeEventMgr::CanShowRedDot());

  game.CheckAt(January(23));
  game.CheckAt(January(24));
  // Kill gives the game no chance to save, so progress 0 after the start proves that the new draw
  // had already been stored.
  game.Kill();
  game.setup.syncClock = false;
  game.Start();
  EXPECT_EQ(served(), 0) << "the next week's draw is stored at once";
  serve();
  EXPECT_EQ(served(), 0) << "not without the server's time";
}

TEST(Challenge, AClockThatGoesBackBringsNoClaimedTaskBack) {
  EventPlay game(January(17));
  DataMgr::SetCurrScene(3);
  DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 10);
  ChallengeEventMgr::GetChallengeTaskBean(2)->status = TaskStatus::Claimed;
  ChallengeEventMgr::SaveTaskBean();
  // The same game goes round twice: back to Tuesday, where the challenge is closed, and forward to
  // Thursday of the same week. A task drawn afresh there could be claimed a second time, so only
  // the next week may set it running again.
  for (const bool restarts : {false, true}) {
    game.CheckAt(January(16));
    EXPECT_FALSE(GameEventMgr::LittleEventState.Get());
    restarts ? game.RestartAt(January(18)) : game.CheckAt(January(18));
    EXPECT_EQ(ChallengeEventMgr::GetChallengeTaskBean(2)->status, TaskStatus::Claimed) << restarts;
  }
  game.CheckAt(January(24));
  EXPECT_EQ(ChallengeEventMgr::GetChallengeTaskBean(2)->status, TaskStatus::Running);
}

TEST(Merchant, DrawsWithinItsRowsAndKeepsTheStockForAWeek) {
  EventPlay game(
      January(15),
      {{"EventMerchant/EventMerchant",
        test::TableFile("Group ItemType ItemNumMin ItemNumMax PriceRate RedeemRate / 0 0 10 11 0.45 5 / "
                        "1 4 1 2 30.9 1 / 2 3 5 5 10 1")}});
  std::set<std::pair<int, int>> gemOffers;
  // Row 0 offers 10 or 11 times 5 gems at 0.45 each, with the fraction of the price cut off: 50
  // gems give 22.5, so 22, and 55 give 24.75, so 24. Row 1's 30.9 becomes 30 in the same way. The
  // many draws let both ends of the range turn up.
  for (int draw = 0; draw < 30; ++draw) {
    MerchantMgr::Restock();
    const auto& stock = MerchantMgr::GetMerchantBeans();
    ASSERT_EQ(stock.size(), 2) << "no equipment has the last row's quality";
    gemOffers.emplace(stock[0].num, stock[0].price);
    EXPECT_EQ(stock[1], (BeanMerchant{1, MerchantGoods::Equip2, 1, 30}));
  }
  EXPECT_EQ(gemOffers, (std::set<std::pair<int, int>>{{50, 22}, {55, 24}}));

  MerchantMgr::GetMerchantBeans()[0].isBuy = 1;
  MerchantMgr::SaveMerchantBean();
  // This is a copy, not a reference, so the restart cannot change what the stock is compared with.
  const auto stock = MerchantMgr::GetMerchantBeans();
  game.RestartAt(January(16));
  EXPECT_EQ(MerchantMgr::GetMerchantBeans(), stock);
  game.RestartAt(January(22));
  EXPECT_EQ(MerchantMgr::GetMerchantBeans()[0].isBuy, 0);

  MerchantMgr::GetMerchantBeans()[0].isBuy = 1;
  game.CheckAt(January(30));  // The game was left open for a week.
  EXPECT_EQ(MerchantMgr::GetMerchantBeans()[0].isBuy, 0);
}

// For gems, boxes, tickets and food the price is number times rate: 3 small boxes at 2 cost 6. The
// six entries other than stock[3] cost 6 + 5 + 10 + 4 + 6 + 1 = 32, which leaves 8 of the 40
// merchant gems and makes the piece for 30 too dear at first.
TEST(Merchant, SellsEachEntryOnceAndOpensABoughtBoxAtOnce) {
  EventPlay game(January(15), {{"EventMerchant/EventMerchant",
                                test::TableFile("Group ItemType ItemNumMin ItemNumMax PriceRate RedeemRate / "
                                                "0 1 3 3 2 1 / 1 2 1 1 5 1 / 2 0 10 10 1 1 / 3 4 2 3 30 1 / "
                                                "4 6 4 4 1 1 / 5 7 6 6 1 1 / 6 9 1 1 1 1")}});
  test::NativeSpy spy;
  std::vector<BoxType> opened;
  const auto window =
      HandleRequest<OpenBoxRequest>([&](const OpenBoxRequest& request) { opened.push_back(request.type); });
  auto& stock = MerchantMgr::GetMerchantBeans();
  ASSERT_EQ(stock.size(), 7);
  const std::int64_t gems = DataMgr::PlayerGems();
  const std::int64_t food = DataMgr::PlayerPetFoods();
  const int tickets = DataMgr::PlayerFurnitureTicket();
  const std::size_t equips = DataMgr::beanEquip().GetEquipsBeanBy(stock[3].num).size();
  DataMgr::SetPlayerMerchantGems(40);

  EXPECT_TRUE(MerchantMgr::Buy(stock[0]));
  EXPECT_FALSE(MerchantMgr::Buy(stock[0])) << "bought before";
  // Three small boxes were bought and one was opened at once, so two are left.
  EXPECT_EQ(DataMgr::BoxNum(BoxType::SmallBox), 2);
  EXPECT_TRUE(MerchantMgr::Buy(stock[1]));
  EXPECT_EQ(opened, (std::vector{BoxType::SmallBox, BoxType::BigBox}));
  EXPECT_EQ(MerchantMgr::todayAutoOpenGetGreenGemState(), FreeGemsPopUp::DoneForToday);
  for (const int entry : {2, 4, 5, 6}) EXPECT_TRUE(MerchantMgr::Buy(stock[entry])) << entry;
  EXPECT_EQ(DataMgr::PlayerMerchantGems(), 40 - 6 - 5 - 10 - 4 - 6 - 1);
  EXPECT_FALSE(MerchantMgr::Buy(stock[3])) << "it costs 30";
  DataMgr::SetPlayerMerchantGems(30);
  // An unknown piece has to be refused before anything is charged, because the purchase that
  // follows needs all of the 30 gems set above.
  const int piece = std::exchange(stock[3].num, 99);
  EXPECT_FALSE(MerchantMgr::Buy(stock[3])) << "no such equipment";
  stock[3].num = piece;
  EXPECT_TRUE(MerchantMgr::Buy(stock[3]));
  EXPECT_EQ(DataMgr::PlayerMerchantGems(), 0);

  EXPECT_EQ(DataMgr::PlayerGems(), gems + 10);
  EXPECT_EQ(DataMgr::PlayerFurnitureTicket(), tickets + 4);
  EXPECT_EQ(DataMgr::PlayerPetFoods(), food + 6);
  EXPECT_EQ(DataMgr::beanEquip().GetEquipsBeanBy(stock[3].num).size(), equips + 1);
  std::vector<std::string> spent = spy.Take("Event_green_gem_use");
  for (std::string& spending : spent)
    spending.erase(0, spending.find("merchant"));  // after the player's state
  EXPECT_EQ(spent,
            (std::vector<std::string>{"merchant_get_box|6", "merchant_get_box|5", "merchant_get_gem|10",
                                      "merchant_get_ticket|4", "merchant_get_petfood|6",
                                      "merchant_get_prop|1", "merchant_get_prop|30"}));
  game.RestartAt(January(16));
  EXPECT_TRUE(std::ranges::all_of(MerchantMgr::GetMerchantBeans(), &BeanMerchant::isBuy));
}

TEST(Merchant, AnAdPaysAndStartsItsCoolDown) {
  EventPlay game(January(15));
  // One ad brings 5 merchant gems, uses one of the day's three and puts the next one five minutes
  // off. All of this has to come through the restart, while a new day brings the count back to
  // three.
  MerchantMgr::GetReward();
  game.Restart();
  EXPECT_EQ(DataMgr::PlayerMerchantGems(), 5);
  EXPECT_EQ(MerchantMgr::GetTodayAdsTime(), "(2/3)");
  EXPECT_EQ(MerchantMgr::dtAdsMerchantGemCdTime.Get(), January(15).AddMinutes(5));
  game.RestartAt(January(16));
  EXPECT_EQ(MerchantMgr::GetTodayAdsTime(), "(3/3)");
}

TEST(Merchant, TheWindowsAdsComeFiveMinutesApartThreeADayAndAreKeptAtOnce) {
  EventPlay game(January(15));
  EXPECT_TRUE(MerchantMgr::ClaimAdReward());
  EXPECT_FALSE(MerchantMgr::ClaimAdReward());
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::PlayerMerchantGems(), 5);
  for (int ad = 2; ad <= 3; ++ad) {
    engine::Clock().Skip(5 * 60);
    EXPECT_TRUE(MerchantMgr::ClaimAdReward()) << ad;
  }
  // The cool-down has passed once more, so this refusal comes from the daily limit; three ads at 5
  // gems make the 15 below.
  engine::Clock().Skip(5 * 60);
  EXPECT_FALSE(MerchantMgr::ClaimAdReward());
  EXPECT_EQ(MerchantMgr::GetTodayAdsTime(), "(0/3)");
  EXPECT_EQ(DataMgr::PlayerMerchantGems(), 15);

  // A purchase keeps the goods and what paid for them together.
  const std::int64_t gems = DataMgr::PlayerGems();
  BeanMerchant goods{.type = MerchantGoods::Gems, .num = 10, .price = 15};
  ASSERT_TRUE(MerchantMgr::Buy(goods));
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::PlayerMerchantGems(), 0);
  EXPECT_EQ(DataMgr::PlayerGems(), gems + 10);
}

}  // namespace
}  // namespace ladle::core
