/*
 * Checks the game's life from the first start through saving, restarting and reloading to starting
 * with damaged data. The tests play a little through DataMgr and its records, end or restart the
 * TestGame, and compare either the reloaded records or the raw text in the preferences. The
 * preferences outlive a restart and carry the state from one run to the next. Two helpers do the
 * shared work: one fills the records with recognisable values, the other damages a finished save
 * value by value and starts the game on it.
 */
#include "core/game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/calendar/game_event_mgr.h"
#include "core/data/feature_state.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_home.h"
#include "core/records/bean_pass.h"
#include "core/records/bean_player.h"
#include "core/records/bean_vault.h"
#include "core/records/endless_mgr.h"
#include "core/staff/helper_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_equip.h"
#include "core/tables/rows/chapter_rows.h"
#include "core/tables/table_loader.h"
#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::core {

namespace {

using test::TestGame;

// Leaves a mark in every record.
void PlayALittle() {
  // The values differ from those of a first start, such as 3 tickets where a new game has 10, so a
  // record that was lost and created anew can't pass for one that was kept.
  DataMgr::SetPlayerGold(Long3("12.50ab"));
  DataMgr::SetPlayerGems(600);
  DataMgr::SetPlayerFurnitureTicket(3);
  DataMgr::beanPlayer().SetPlayerName("Ada");
  DataMgr::beanPlayer().GetAdsDailyRewardBean(1)->state = 1;
  DataMgr::beanPlayer().AddFreeBoxExp(true);
  DataMgr::beanChapter().SetMachineLvUp(0, 2);
  DataMgr::beanEquip().AddNewEquip(*DataMgr::dataEquip().GetEquip(1), false);
  DataMgr::SetPurchaseBuy(6);
  DataMgr::beanVault().UpgradeVaultSkill(VaultGroup::TipChance);
  DataMgr::beanPass().AddPassExp();
  // The choice is written straight into the record, past any setter that could store it, hence the
  // explicit Save.
  DataMgr::beanHome().GetAdornState(0)->selectId = 1;
  DataMgr::beanHome().Save();
}

TEST(Game, FirstStart) {
  // Created before the game, so that errors logged during the start are caught too.
  test::LogCapture log;
  TestGame game({.device = {.language = "zh"}});
  EXPECT_EQ(DataMgr::PlayerGems(), 0);
  EXPECT_EQ(DataMgr::PlayerFurnitureTicket(), 10);
  EXPECT_EQ(DataMgr::PlayerGold().ToString(), "100");
  // A plain "zh" without a region is taken as Traditional Chinese.
  EXPECT_EQ(DataMgr::gameLanguage(), GameLanguage::ChineseTraditional);
  EXPECT_EQ(DataMgr::FirstInGame(), game.setup.now);
  EXPECT_THAT(DataMgr::beanPlayer().PlayerName(), testing::MatchesRegex("Player[0-9]{1,4}"));
  // A new player owns a single item, id 0, and already wears it. The whole text is compared, so a
  // renamed, added or reordered field fails here.
  EXPECT_EQ(
      game.prefs.GetString("BeanEquip"),
      R"([{"id":0,"lv":0,"quality":0,"qualityLv":0,"type":0,"exp":0,"totalExp":0,"isEquip":1,"isShowRedDot":0}])");
  EXPECT_EQ(game.prefs.GetString("EquipRedDot"), R"([{"id":0}])");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());

  // Kept aside as the time to compare with, because the game is restarted a day later.
  const base::DateTime first = game.setup.now;
  // The device now speaks French, but the language chosen at the first start has been stored and
  // wins.
  game.setup.device.language = "fr";
  game.RestartAt(first.AddDays(1));
  EXPECT_EQ(DataMgr::gameLanguage(), GameLanguage::ChineseTraditional);
  EXPECT_EQ(DataMgr::FirstInGame(), first);
}

TEST(Game, EveryRecordSurvivesARestart) {
  TestGame game;
  PlayALittle();
  game.Restart();

  // Gold belongs to the chapter, gems and name to the player. The suffix and both decimals have to
  // come back as they were.
  EXPECT_EQ(DataMgr::PlayerGold().ToString(), "12.50ab");
  EXPECT_EQ(DataMgr::PlayerGems(), 600);
  EXPECT_EQ(DataMgr::PlayerFurnitureTicket(), 3);
  EXPECT_EQ(DataMgr::beanPlayer().PlayerName(), "Ada");
  EXPECT_EQ(DataMgr::beanPlayer().GetAdsDailyRewardBean(1)->state, 1);
  EXPECT_EQ(DataMgr::beanPlayer().AdsFreeBoxExp(), 1);
  EXPECT_EQ(DataMgr::beanChapter().GetMachineLv(0), 2);
  // Equipment 1 is not part of a new game, so finding it at all shows that it was stored.
  EXPECT_TRUE(DataMgr::beanEquip().GetEquipBeanBy(1));
  EXPECT_TRUE(DataMgr::IsPurchaseBuy(6));
  EXPECT_EQ(DataMgr::beanVault().GetVaultSkillLv(VaultGroup::TipChance), 1);
  EXPECT_EQ(DataMgr::beanPass().GetCurrBuyState()->passExp, 1);
  EXPECT_EQ(DataMgr::beanHome().GetAdornState(0)->selectId, 1);
}

// Saves and cloud copies of other builds rely on these texts.
TEST(Game, StoresRecordsInTheirAgreedForm) {
  TestGame game;
  DataMgr::beanPlayer().SetPlayerName("Ada");
  // The two factors multiply instead of replacing each other: 1.2 times 1.5 is stored as 1.80
  // below, with its trailing zero.
  DataMgr::beanChapter().SetMachineMultipleProfit(1, 1.2);
  DataMgr::beanChapter().SetMachineMultipleProfit(1, 1.5);
  // Puts purchase 6 at the head of the shop's list, which is how the text below begins.
  DataMgr::SetPurchaseBuy(6);
  DataMgr::beanPass().Save();
  // Quitting writes the records, so the preferences read below hold their final text.
  game.Quit();

  // clang-format off
  const std::pair<const char*, const char*> beginnings[] = {
      {"BeanPlayer",
       R"({"loginTime":"01/03/2024 12:00:00","loginNetTime":"0","playerName":"Ada","playerGems":0,"playerGemsS":"",)"
       R"("playerMerchantGems":0,"playerMerchantGemsS":"","playerPetFoods":0,"playerPetFoodsS":"",)"
       R"("isFirstEnterGame":true,"firstEnterGameTime":"01/03/2024 12:00:00","isNewDay":true,"playGameDay":1,)"
       R"("totalTodayWatchAdCount":0,"totalWeekWatchAdCount":0,"totalWatchAdCount":0,)"
       R"("noadsPackTimeLeft":"01/06/2024 12:00:00","adsBoostTimeLeft":"01/03/2024 12:00:00",)"
       R"("pur2XBoostTimeLeft":"0","pur5XBoostTimeLeft":"0","haveRewardBoxNum":0,"haveBigBoxNum":0,)"
       R"("havePetBoxnNum":0,"haveRewardBoxNumS":"","haveBigBoxNumS":"","havePetBoxnNumS":null,)"
       R"("selectActiveDishId":-1,"selectActiveDishTime":"0","selectActiveDishCdTime":"0","dailyDealTime":"0",)"
       R"("buyDailyDealState":0,"adsFreeBoxTimes":0,"isNoads":0,"isSignInToDay":false,"dtSignInTime":"0",)"
       R"("signInDay":0,"sex":1,"dtSpeedUpTime":"0","todaySpeedUpWatchCount":3,"dtAdsRewardCdTime":"0",)"
       R"("workerLv":0})"},
      {"BeanChapter0_0",
       R"({"0_0":{"IsActivateDish":false,"IsActivateDishCd":false,"machineAttrs":[)"
       R"({"groupId":0,"lv":0,"multipleProfit":1,"makeTimeSub":1},)"
       R"({"groupId":1,"lv":0,"multipleProfit":1.80,"makeTimeSub":1}],"upgradeTaskAttrs":[)"
       R"({"groupId":0,"isUnlock":0},{"groupId":1,"isUnlock":0},{"groupId":2,"isUnlock":0},)"
       R"({"groupId":3,"isUnlock":0},{"groupId":4,"isUnlock":0}],"deskAttrs":[)"
       R"({"groupId":0,"isUnlock":1,"type":0},{"groupId":1,"isUnlock":0,"type":0},)"
       R"({"groupId":2,"isUnlock":0,"type":1}],"cityGroup":0,"sceneGroup":0,"sceneOpen":false,)"
       R"("playerGold":"100","waiterNum":0,"chefNum":0,"playerSpeedMulti":0,"chefSpeedMulti":0,)"
       R"("guestSpeedMulti":0,"allFoodMultiProfit":1,"placeNum":0,"selectActiveDishId":-1,)"
       R"("selectActiveDishTime":"0","selectActiveDishCdTime":"0"}})"},
      {"FreeBoxAttr",
       R"({"adsFreeBoxTimes":-1,"adsFreeBoxLv":0,"adsFreeBoxExp":0,"dtFreeBoxCdTime":"0","isShowFb":true})"},
      {"BeanAdsDailyReward", R"([{"index":0,"state":0},{"index":1,"state":0}])"},
      {"BeanShop", R"([{"purchaseId":6,"isBuy":true})"},
      {"BeanVault", R"([{"id":0,"lv":0},{"id":1,"lv":0},)"},
      {"BeanPass", R"([{"cityId":0,"lv":1,"freeState":0,"goldState":0},)"},
      {"PassBuyState", R"([{"cityId":-7,"passLv":0,"passExp":0,"isBuyPass":false},)"},
      {"HomeRegionAttr", R"([{"id":0,"state":1},{"id":1,"state":0}])"},
      {"HomeAdornAttr", R"([{"group":0,"id":0,"region":0,"state":0},)"},
      {"AdornState", R"([{"group":0,"selectId":-1},{"group":1,"selectId":-1}])"},
  };
  // clang-format on
  for (const auto& [key, text] : beginnings) {
    // In the table above, a quoted "0" is short for the empty time. The quotes are part of the
    // search, so plain zeros such as "lv":0 stay as they are.
    const std::string withZeroTimes = base::ReplaceAll(text, R"("0")", R"("01/01/0001 00:00:00")");
    // Several of the texts break off in the middle of a list, so just the beginning is compared.
    EXPECT_THAT(game.prefs.GetString(key), testing::StartsWith(withZeroTimes)) << key;
  }
}

TEST(Game, SavesOnFocusLossAndPauseButNotWhileTheAccountIsDeleted) {
  TestGame game;
  // Reads the stored text and not DataMgr, which would show the gold in memory whether or not it
  // had been saved.
  const auto savedGold = [&] {
    return base::Json::Parse(game.prefs.GetString("BeanChapter0_0"))["0_0"]["playerGold"].AsString();
  };
  DataMgr::SetPlayerGold(Long3(1));
  // Gaining focus and resuming save nothing: the new gold is 1, but the stored chapter keeps its
  // 100.
  engine::Events().focusChanged.Raise(true);
  engine::Events().pauseChanged.Raise(false);
  EXPECT_EQ(savedGold(), "100");
  engine::Events().focusChanged.Raise(false);
  EXPECT_EQ(savedGold(), "1");
  DataMgr::SetPlayerGold(Long3(2));
  engine::Events().pauseChanged.Raise(true);
  EXPECT_EQ(savedGold(), "2");

  // Set before the preferences are emptied. Without the flag, losing focus or quitting would write
  // the records back and bring the deleted account's data to life again.
  Flags().isDeletePrefs = true;
  game.prefs.DeleteAll();
  engine::Events().focusChanged.Raise(false);
  game.Quit();
  EXPECT_THAT(game.prefs.Keys(), testing::IsEmpty());
}

TEST(Game, ASaveAfterAReloadLeavesTheRestoredChapterAlone) {
  TestGame game;
  DataMgr::SetPlayerGold(Long3(777));
  DataMgr::SaveGame();
  // The stored text holds 777 from here on, while the game in memory moves on to 1.
  const std::string restored = game.prefs.GetString("BeanChapter0_0");
  DataMgr::SetPlayerGold(Long3(1));

  // Acts like a restore: the stored chapter is put in place under a running game, which then
  // reloads.
  game.prefs.SetString("BeanChapter0_0", restored);
  DataMgr::ReloadingData();
  // The critical step. If this save still wrote the chapter held before the reload, its gold of 1
  // would replace the restored 777.
  DataMgr::SaveGame();
  // Between the reload and the next LoadChapter no chapter's gold is shown, so the answer is zero
  // and not the old 1.
  EXPECT_EQ(DataMgr::PlayerGold(), Long3::zero);
  game.LoadChapter();
  EXPECT_EQ(DataMgr::PlayerGold(), Long3(777));
}

TEST(Game, TheStarterPacksCountDownStartsOnce) {
  TestGame game;
  const base::DateTime start = game.setup.now;
  // Sets the end to three days after the start. The second call comes a day later and must leave
  // it there; counting anew would give day 4.
  DataMgr::InitNoobPackEndTime();
  game.RestartAt(start.AddDays(1));
  DataMgr::InitNoobPackEndTime();
  EXPECT_EQ(DataMgr::dtNoobPackEndTime(), start.AddDays(3));
}

TEST(Game, CompensatesOnceAfterThatOneVersion) {
  TestGame game({.device = {.version = "1.05"}});
  // The first start after going from 1.05 to 1.06 raises the flag. The next one finds the version
  // unchanged and clears it.
  game.setup.device.version = "1.06";
  game.Restart();
  EXPECT_TRUE(DataMgr::equipBuChang());
  game.Restart();
  EXPECT_FALSE(DataMgr::equipBuChang());
}

// Damages each value of the save in turn, in each of several ways.
void ExpectToStartWithAnyDamage(TestGame& game) {
  // Loading a chapter and quitting leaves a complete, sound save in the preferences, the base for
  // all rounds below.
  game.LoadChapter();
  game.Quit();

  std::vector<std::pair<std::string, engine::PrefValue>> good;
  for (const std::string& key : game.prefs.Keys()) {
    // Preferences don't tell the type of a value. A key that holds an integer gives back the
    // default here, and "\1" is a text that no record contains, so getting it means that the value
    // has to be read as an integer.
    const std::string text = game.prefs.GetString(key, "\1");
    good.emplace_back(key, text == "\1" ? engine::PrefValue(game.prefs.GetInt(key)) : text);
  }
  const auto put = [&](const std::string& key, const engine::PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) return game.prefs.SetInt(key, *number);
    game.prefs.SetString(key, std::get<std::string>(value));
  };
  // Covers broken JSON, JSON of the wrong kind, lists with unknown ids, a negative or too high
  // level and an element that is no object, the largest signed 64-bit number as text, and integers
  // where text may be expected.
  const engine::PrefValue rubbish[] = {"{not json",
                                       "null",
                                       R"([{"id":99999,"lv":-5,"isEquip":1},7])",
                                       R"([{"id":10,"lv":77}])",
                                       "9223372036854775807",
                                       1,
                                       -9,
                                       1'000'000};
  for (const auto& damaged : good) {
    for (const engine::PrefValue& value : rubbish) {
      // The save is rebuilt for each round, so exactly one value is damaged and nothing that the
      // previous round wrote remains.
      game.prefs.DeleteAll();
      for (const auto& [key, kept] : good) put(key, kept);
      put(damaged.first, value);
      // Goes on past the start, because a damaged value may do harm only when it is used: in the
      // income, the events' time checks, the tasks or the next save. The results are not compared;
      // it matters just that nothing throws.
      EXPECT_NO_THROW({
        game.Start();
        DataMgr::beanChapter().GetAllFoodIncome() * DataMgr::GetProfitMult() * DataMgr::GetSceneCoefficient();
        GameEventMgr::CheckTime(false);
        SummerEventMgr::CheckTime(false);
        DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 1);
        DataMgr::SaveGame();
      }) << damaged.first;
      // Ends the run so that the next round can start one on its own preferences.
      game.Kill();
    }
  }
}

TEST(Game, StartsWithAnyOneStoredValueReplacedByRubbish) {
  // A Friday within an event and a synced clock, so that the event records are in play as well.
  TestGame game({.now = {2024, 1, 5, 12}, .syncClock = true});
  PlayALittle();
  // Adds the records of endless mode to the save, so that they are damaged in their turn too.
  EndlessMgr::StartRandomCity();
  EndlessMgr::EndlessCount.Set(1);
  ExpectToStartWithAnyDamage(game);

  // Once more from inside the summer event, with a helper at work.
  game.prefs.DeleteAll();
  game.setup.now = {2024, 1, 9, 12};
  game.Start();
  SummerEventMgr::InSummerEvent.Set(true);
  // Takes whichever helper comes first, so the list must not be empty at this point.
  DataMgr::helperMgr().ChooseHelper(DataMgr::helperMgr().helpers().front());
  ExpectToStartWithAnyDamage(game);
}

TEST(Game, AMissingOrDamagedTableStopsTheStart) {
  TestGame game;
  const test::LogCapture log;
  // Chapter 50 has no tables. The exception names the table and the log names the path that was
  // tried.
  EXPECT_THAT([] { LoadDatas<GameDatas::Food>(50, 0); },
              testing::ThrowsMessage<TableError>("'Food'not found"));
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Datas/DataChapter_50_0/Food.json.gz")));
  // One text that isn't gzip at all and two well-packed tables whose content is unusable.
  for (const std::string& file :
       {std::string("not gzip"), test::TableFile("OrderTime"), test::TableFile("OrderTime / soon")}) {
    // The game from the constructor, or from the round before, has to end first. The changed table
    // stays in the setup and is read by the next Start, which must throw and not carry on with
    // defaults.
    game.Kill();
    game.setup.tables["GameGlobalData/GameGlobalData"] = file;
    EXPECT_THROW(game.Start(), TableError);
  }
}

}  // namespace

}  // namespace ladle::core
