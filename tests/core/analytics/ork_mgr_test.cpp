/*
 * Drives the analytics calls and the native callbacks that lead to them, then reads what reached
 * the native side from a spy, as fields joined by bars. A take hands over what has come in since
 * the one before, so the order of steps and takes matters within a test. Time windows are crossed
 * by skipping the engine's clock instead of waiting.
 */
#include "core/analytics/ork_mgr.h"

#include <gmock/gmock.h>

#include "core/calendar/game_event_mgr.h"
#include "core/native/native_bridge_stub.h"
#include "core/records/bean_chapter.h"
#include "core/records/endless_mgr.h"
#include "support/native_spy.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kHourSeconds = 3600;

class OrkMgrTest : public testing::Test {
 protected:
  test::TestGame game;
  test::NativeSpy spy;
};

TEST_F(OrkMgrTest, EventsLeadWithWhereThePlayerIs) {
  DataMgr::SetPlayerGems(7);
  OrkMgr::Event_gem_get(OrkGemType::sign_in, 5);
  // The endless flag stays on for the rest of the test, so the third event also shows that being
  // in an event wins over endless mode. City 4 is reported counted from one, as 5.
  EndlessMgr::InEndless.Set(1);
  EndlessMgr::EndlessCity.Set(4);
  OrkMgr::Event_gem_get(OrkGemType::ads_reward, 5, AdsPage::free_reward);
  GameEventMgr::InEvent.Set(true);
  OrkMgr::Event_gem_get(OrkGemType::purchase, 5, AdsPage::None, "pack");

  EXPECT_THAT(spy.Take("Event_gem_get"),
              ElementsAre("-1|1|1|7|0|sign_in|5||", "1|5|1|7|0|ads_reward|5|free_reward|",
                          "-1|-1|1|7|0|purchase|5||pack"));
}

TEST_F(OrkMgrTest, StarUpsTimeThePlaySinceTheLastOne) {
  OrkMgr::MarkPlayTime();
  // Whole seconds are sent, 90.9 as 90. The second star-up gives 5 and not 95, so sending one
  // starts the count again.
  for (const double seconds : {90.9, 5.0}) {
    engine::Clock().Skip(seconds);
    OrkMgr::Event_starup("Soup", 2);
  }
  EXPECT_THAT(spy.Take("Event_starup"), ElementsAre("-1|1|1|0|0|Soup|2|90", "-1|1|1|0|0|Soup|2|5"));
}

TEST_F(OrkMgrTest, PropertiesAreSentInTheirOwnTypesOrNotAtAll) {
  // The property is 32 bits wide: 2^32 + 9 keeps its low part, 9. A fraction is cut, not rounded,
  // so 2.9 gives 2. The login date given as a number is not sent at all.
  OrkMgr::Event_UserAdd(UserAdd::total_get_gem, (std::int64_t{1} << 32) + 9);
  OrkMgr::Event_UserAdd(UserAdd::total_use_gem, 2.9);
  OrkMgr::Event_UserSet(UserSet::last_userlogin_date, 1);
  OrkMgr::Event_team_open(Behavior::open);

  EXPECT_THAT(spy.Take("Event_UserAdd"), ElementsAre("total_get_gem|9", "total_use_gem|2"));
  EXPECT_THAT(spy.Take("Event_UserSet"), IsEmpty());
  EXPECT_THAT(spy.Take("Event_team_open"), IsEmpty());
}

TEST_F(OrkMgrTest, MilestonesKeepToTheirCountsAndWindows) {
  // The gems fall twice, from 2 to 1 and from 1 to 0. The fire_1 name goes out once, the fire_2
  // name once for each fall.
  DataMgr::SetPlayerGems(2);
  DataMgr::SetPlayerGems(1);
  DataMgr::SetPlayerGems(0);
  EXPECT_THAT(spy.TakeMilestones(),
              ElementsAre("fire_1_usegems_act", "fire_2_usegems_act", "fire_2_usegems_act"));

  for (int ad = 0; ad < 5; ++ad) NativeBridge::Receive("OnAdsComplete", "network|");
  EXPECT_THAT(spy.TakeMilestones(),
              ElementsAre("fire_1_adWatch_act", "fire_1_adWatch2_act", "fire_1_adWatch4_act"));

  // 49 hours is past the 48-hour window but inside the three-day one, so the level-up milestone
  // still goes out and the invite does not.
  engine::Clock().Skip(49 * kHourSeconds);
  OrkMgr::OnAttributionEvent48HNormalMode(Attribution::Event_1_48h_normal_invite);
  OrkMgr::OnAttributionEvent3Day(Attribution::Event_1_levelup1_4_1);
  // It was taken, though too late to be sent.
  OrkMgr::OnAttributionEvent(Attribution::Event_1_48h_normal_invite);
  EXPECT_THAT(spy.TakeMilestones(), ElementsAre("fire_1_levelup1_4_1"));
}

TEST_F(OrkMgrTest, FourthRestaurantPairsStarsWithTheVaultAndTheTutorialEvent) {
  // Scenes count from 0, so 3 is the fourth restaurant. Star-ups alone send nothing, and opening
  // event 0 outside an event does not count; the same calls succeed below once their other half is
  // there.
  DataMgr::LoadEntity(0, 3);
  DataMgr::beanChapter().SetMachineLvUp(0, 2);
  OrkMgr::OnAttributionSafeAndUpgrade(0);
  OrkMgr::SetEvent0Open();
  OrkMgr::OnAttributionUnlockEvent0();
  EXPECT_THAT(spy.TakeMilestones(), IsEmpty());

  OrkMgr::SetSafeCtrStateForC1S4(1);
  // Going back to 0 does not take back the vault state noted by the 1 before it.
  OrkMgr::SetSafeCtrStateForC1S4(0);
  OrkMgr::OnAttributionSafeAndUpgrade(0);
  GameEventMgr::InEvent.Set(true);
  OrkMgr::SetEvent0Open();
  OrkMgr::OnAttributionUnlockEvent0();
  EXPECT_THAT(spy.TakeMilestones(), ElementsAre("fire_1_gem_use1_4vault_unlock_1__starup1_4VegetableJuice1_1",
                                                "fire_1_levelup_1_1_1__starup1_4VegetableJuice1_1"));
}

TEST_F(OrkMgrTest, FirstDayRevenueClimbsTheRegionsSteps) {
  NativeBridge::Use(std::make_unique<NativeBridgeStub>());
  NativeBridge::Start();

  NativeBridge::Receive("OnAdsltv", "0.3");
  EXPECT_THAT(spy.TakeMilestones(),
              ElementsAre("fire_1_top30percent_iaa_ltv", "fire_1_top30percent_iaaiap_ltv"));
  // A purchase moves the iaaiap sum alone; the iaa steps wait for the next ad revenue.
  NativeBridge::Receive("PaySuccessCallBack", "bq_orvi012306001.100gems.199");
  EXPECT_THAT(spy.TakeMilestones(), ElementsAre("fire_1_top10percent_iaaiap_ltv"));
  NativeBridge::Receive("OnAdsltv", "0.7");
  EXPECT_THAT(spy.TakeMilestones(),
              ElementsAre("fire_1_0095_iaa_ltv", "fire_1_0100_iaa_ltv", "fire_1_top15percent_iaa_ltv"));

  // After the first day, revenue no longer adds to the score, which stays at 0.3 + 0.7 = 1.0, but
  // the running ad total is still reported.
  engine::Clock().Skip(25 * kHourSeconds);
  NativeBridge::Receive("OnAdsltv", "5");
  EXPECT_EQ(game.prefs.GetString("LtvScore"), "1.0");
  EXPECT_EQ(spy.Take("Event_UserAddD").back(), "total_ad_price|5");
}

}  // namespace
}  // namespace ladle::core
