#include "core/data/data_mgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/calendar/adventure_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/club_state.h"
#include "core/guide/guide_flags.h"
#include "core/native/native_bridge_stub.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_player.h"
#include "core/records/bean_vault.h"
#include "core/records/endless_mgr.h"
#include "core/requests/box_requests.h"
#include "core/requests/requests.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_equip.h"
#include "core/tables/data_food.h"
#include "core/tables/data_upgrade_task.h"
#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::core {

namespace {

using test::TestGame;
using testing::ElementsAre;

TEST(DataMgr, ChoosesTheModeByWhatThePlayerHasEntered) {
  TestGame game({.now = {2024, 1, 5, 12}});  // the Friday of the event in city -4
  // Asks for city 1, scene 1 every time, so a different answer comes from the flags set between
  // the calls. They are not taken back by the test, which shows the precedence: an event goes
  // before an adventure, an adventure before endless mode, and that before normal play.
  const auto load = [] {
    DataMgr::LoadEntity(1, 1);
    return std::tuple(DataMgr::gameMode(), DataMgr::CityId(), DataMgr::SceneId());
  };
  GameEventMgr::InEvent.Set(true);
  EXPECT_EQ(load(), std::tuple(GameMode::Normal, 1, 1)) << "an event needs the server's time";
  // The load itself has cleared the flag, since the event could not be entered.
  EXPECT_FALSE(GameEventMgr::InEvent.Get());
  EXPECT_EQ(DataMgr::TotalLevel(), 9);
  EXPECT_EQ(DataMgr::LevelId(), "2-2");

  EndlessMgr::ContinueEndlessMode();
  EndlessMgr::EndlessCity.Set(3);
  EXPECT_EQ(load(), std::tuple(GameMode::Endless, 3, 0));
  EXPECT_NEAR(DataMgr::GetSceneCoefficient(), 4.2998, 1e-3);

  AdventureMgr::inAdventureEvent() = true;
  EXPECT_EQ(load(), std::tuple(GameMode::Adventure, -5, 0));
  EXPECT_EQ(DataMgr::GetSceneCoefficient(), 1.5f);

  // From here the server's time is known. InEvent was cleared by the first load, so it is the
  // summer flag that leads into an event, and yet the city is -4.
  NativeBridge::TestOnSyncTime();
  SummerEventMgr::InSummerEvent.Set(true);
  EXPECT_EQ(load(), std::tuple(GameMode::Event, -4, 0)) << "the week decides which event it is";
}

TEST(DataMgr, AnEventRestaurantThatIsGoneIsLeftWithAnError) {
  // The clock is synced, so the missing restaurant is the reason for leaving and not a missing
  // server time.
  TestGame game({.now = {2024, 1, 5, 12}, .syncClock = true});
  const test::LogCapture log;
  GameEventMgr::InEvent.Set(true);
  GameEventMgr::EventCity.Set(-98);
  DataMgr::LoadEntity(1, 1);
  EXPECT_EQ(DataMgr::gameMode(), GameMode::Normal);
  EXPECT_FALSE(GameEventMgr::InEvent.Get());
  EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("no event restaurant -98_")));
}

TEST(DataMgr, KnowsWhenTheLastRestaurantIsFinished) {
  TestGame game;
  // City 0 ends with scene 3 and city 9 with scene 1. Whether a next city exists depends on the
  // city alone, so it holds for scene 2 of city 0 too, while the end needs the last scene of the
  // last city.
  const struct {
    int city, scene;
    bool isLastOfCity, hasNextCity, isEnd;
  } cases[] = {{0, 2, false, true, false},
               {0, 3, true, true, false},
               {9, 0, false, false, false},
               {9, 1, true, false, true}};
  for (const auto& place : cases) {
    DataMgr::LoadEntity(place.city, place.scene);
    // Standing in the last restaurant is not enough: before its machines are at their maximum, the
    // game isn't finished.
    EXPECT_FALSE(DataMgr::IsFinishAllScene());
    DataMgr::beanChapter().DebugSetAllMachineToMax();
    EXPECT_EQ(DataMgr::CanNextCity(), place.isLastOfCity) << DataMgr::LevelId();
    EXPECT_EQ(DataMgr::IsNewCityUpdate(), place.hasNextCity) << DataMgr::LevelId();
    EXPECT_EQ(DataMgr::IsFinishAllScene(), place.isEnd) << DataMgr::LevelId();
  }
}

TEST(DataMgr, AHeldChapterOutlivesTheNextLoad) {
  TestGame game;
  // Holds the chapter beyond the next load, which puts another one in its place. The upgrade
  // doubles the old one's price from 1 to 2, and the new one still asks 1, so the two share no
  // state.
  const auto old = DataMgr::GetData<BeanChapter>();
  old->SetMachineLvUp(0);
  DataMgr::LoadEntity(0, 1);
  EXPECT_EQ(old->GetFoodPrice(0), Long3(2));
  EXPECT_EQ(DataMgr::beanChapter().GetFoodPrice(0), Long3(1));
}

TEST(DataMgr, ProfitBoostsMultiply) {
  TestGame game;
  EXPECT_EQ(DataMgr::GetProfitMult(), 1);
  DataMgr::SetPurchaseBuy(6);
  // The boost is stored as the time it ends, here five minutes after the start.
  DataMgr::beanPlayer().SetAdsBoostTimeLeft(game.setup.now.AddMinutes(5));
  DataMgr::beanPlayer().SetPur2XBoostTime();
  DataMgr::beanPlayer().SetPur5XBoostTime();
  // 2 for the product, 2 for the ad and 2 and 5 for the bought boosts make 40.
  EXPECT_EQ(DataMgr::GetProfitMult(), 40);

  AdventureMgr::inAdventureEvent() = true;
  game.LoadChapter();
  // The result is no longer a multiple of 5, so the fivefold boost doesn't count in an adventure.
  EXPECT_EQ(DataMgr::GetProfitMult(), 4);
  // The skill at its maximum triples the result, from 4 to 12.
  DataMgr::beanVault().SetVaultSkillLvToMax(VaultGroup::AdBoostMult);
  EXPECT_EQ(DataMgr::GetProfitMult(), 12);

  // Ten minutes on, the ad's five minutes have passed and the fivefold boost has run out as well:
  // 2 times 2 is left.
  game.RestartAt(game.setup.now.AddMinutes(10));
  EXPECT_EQ(DataMgr::GetProfitMult(), 4) << "the product and the 30-minute boost are left";
}

TEST(DataMgr, AClubPaysFromTheFourthCityOn) {
  // Answers as a club of level 2 with the player as a member. The methods that would talk to a
  // service do nothing.
  struct LevelTwoClub : ClubState {
    bool HasService() const override { return true; }
    bool IsMember() const override { return true; }
    std::string ClubId() const override { return "1"; }
    int ClubLv() const override { return 2; }
    int SeasonFlag() const override { return 0; }
    bool CanClaimRewards() const override { return false; }
    void InitGuild() override {}
    void UpdatePlayerInfo() override {}
    void SyncPlayerInfo() override {}
  };
  TestGame game;
  // Cities count from zero, so 3 is the fourth. City 2 at the end shows that the bonus stops one
  // city below.
  DataMgr::LoadEntity(3, 0);
  WireClubState(std::make_unique<LevelTwoClub>());
  EXPECT_EQ(DataMgr::GetProfitMult(), 1) << "not signed in";
  // The club is already wired at this point. Signing in is the one thing that changes, and it
  // lifts the factor from 1 to 1.5.
  NativeBridge::Use(std::make_unique<NativeBridgeStub>());
  NativeBridge::InitLogin();
  EXPECT_EQ(DataMgr::GetProfitMult(), 1.5f);
  DataMgr::LoadEntity(2, 0);
  EXPECT_EQ(DataMgr::GetProfitMult(), 1);
}

TEST(DataMgr, WornSkillsAddUpAndDiscountPrices) {
  TestGame game;
  // Returns the item just added, so that the caller can put it into a slot by writing isEquip.
  const auto add = [](int id) {
    return DataMgr::beanEquip().AddNewEquip(*DataMgr::dataEquip().GetEquip(id), false);
  };
  add(1)->isEquip = EquipSlot::First;
  add(4)->isEquip = EquipSlot::First;
  const EquipItem whisk = add(3);
  // The two worn items add up to 8. The whisk is owned but not worn, and gives nothing yet.
  EXPECT_EQ(DataMgr::SkillValue(EquipSkill::Profit), 2 + 2 * 3);
  EXPECT_EQ(DataMgr::dataFood().GetUpgradeCost(1, 0), Long3("1.8a"));
  EXPECT_EQ(DataMgr::dataUpgradeTask().GetUpgradeCost(4), Long3(800));

  // Its profit is not its main skill, its cooking speed is, and it takes the discount past 100 %.
  whisk->isEquip = EquipSlot::Second;
  EXPECT_EQ(DataMgr::SkillValue(EquipSkill::Profit), 8);
  EXPECT_EQ(DataMgr::SkillValue(EquipSkill::CookSpeed), 0);
  // Even with a discount past 100 % the price stays above zero, at 20.
  EXPECT_EQ(DataMgr::dataFood().GetUpgradeCost(1, 0), Long3(20));
}

TEST(DataMgr, AnnouncesTheCurrenciesThatDoNotFly) {
  TestGame game;
  std::vector<ChangeNotifys> heard;
  const auto listening = ChangeNotify::Subscribe([&](ChangeNotifys kind) { heard.push_back(kind); });
  DataMgr::SetPlayerGold(Long3(1));
  DataMgr::SetPlayerGems(1);
  DataMgr::SetPlayerMerchantGems(1);
  DataMgr::SetPlayerPetFoods(1);
  DataMgr::SetPlayerFurnitureTicket(1);
  // Five setters were called, and three are heard, in the order of the calls: gems and furniture
  // tickets stay silent.
  EXPECT_THAT(heard, ElementsAre(ChangeNotifys::GoldChange, ChangeNotifys::MerchantGemChange,
                                 ChangeNotifys::PetFoodChange));
}

TEST(DataMgr, OpensBoxesBestFirstAndOnlyIntoAWindow) {
  using enum BoxType;
  TestGame game;
  // Serves both to fill the stock, one box of each type, and as the order in which they must be
  // opened.
  const std::vector order{GuildBox,  DoomsdayBox, FarmBox, MagicBox, FleurineBox,
                          SummerBox, PetBox,      BigBox,  SmallBox};
  for (const BoxType box : order) DataMgr::SetBoxNum(box, 1);
  // Nobody handles the request yet, so no box is opened and, as the count shows, none is used up.
  DataMgr::OpenBox(true);
  EXPECT_EQ(DataMgr::AllBoxNum(), 9);

  std::vector<BoxType> opened;
  int offers = 0;
  const auto boxWindow =
      HandleRequest<OpenBoxRequest>([&](const OpenBoxRequest& request) { opened.push_back(request.type); });
  const auto offerWindow = HandleRequest<FreeBoxRequest>([&](const FreeBoxRequest&) { ++offers; });
  guide::GuideOpenBox.Set(0);
  // Ten calls for nine boxes: the tenth finds none, and with false it neither opens a gift nor
  // makes an offer.
  for (int i = 0; i < 10; ++i) DataMgr::OpenBox(false);
  EXPECT_EQ(opened, order);
  EXPECT_EQ(guide::GuideOpenBox.Get(), 2);  // the first box held the tutorial's item

  // With none left: the tutorial's gift once, then offers until the day's three are used.
  opened.clear();
  guide::GuideOpenBox.Set(2);
  DataMgr::OpenBox(true);
  DataMgr::OpenBox(true);
  EXPECT_THAT(opened, ElementsAre(FreeBox));
  // The gift starts no waiting time.
  EXPECT_EQ(DataMgr::beanPlayer().DtFreeBoxCdTime(), base::DateTime());
  // The clicks succeed at minutes 0, 10 and 20, and a second click at the same moment is refused.
  // SetClock leaves setup.now alone, so the minutes count from the start.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(DataMgr::ClickAdsFreeBox(false));
    EXPECT_FALSE(DataMgr::ClickAdsFreeBox(false));  // waiting
    TestGame::SetClock(game.setup.now.AddMinutes(10 * i));
  }
  // At minute 30 the last wait is over, so it is the limit of three that refuses this one.
  EXPECT_FALSE(DataMgr::ClickAdsFreeBox(false));  // the day's last
  DataMgr::OpenBox(true);
  // The single offer came from the second OpenBox(true). The call just above, with the day's three
  // used, made none.
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(DataMgr::beanPlayer().DtFreeBoxCdTime(), game.setup.now.AddMinutes(30));

  // A clock set a year back does not make the wait a year long.
  game.RestartAt(game.setup.now.AddDays(-365));
  // The wait is cut to its full length of ten minutes, counted from the clock that was set back.
  EXPECT_EQ(DataMgr::beanPlayer().DtFreeBoxCdTime(), game.setup.now.AddMinutes(10));
}

}  // namespace

}  // namespace ladle::core
