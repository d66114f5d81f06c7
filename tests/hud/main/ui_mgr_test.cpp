/*
 * Plays the HUD scene as a player meets it: opening a closed restaurant, coming back to offline
 * earnings, being shown offers, watching gems count and tapping a tutorial object. Offer windows
 * are mostly answered by handlers that note a name in `opened`, so a test can check which were
 * asked for and in what order. The earnings tests depend on the stored offline time, which they
 * compare against a clock moved by `Pass`. The offer tests depend on the day's count, on what has
 * been bought and on whether the run has already shown one.
 */
#include "core/calendar/game_event_mgr.h"
#include "core/data/feature_state.h"
#include "core/requests/floor_requests.h"
#include "core/requests/progression_requests.h"
#include "core/requests/store_requests.h"
#include "core/summer/summer_event_mgr.h"
#include "hud/guide/event_trigger_listener.h"
#include "hud/main/hud_test.h"
#include "hud/offers/offers.h"
#include "hud/window_mgr/shop_open_window.h"
#include "shell/windows/back_key.h"

namespace ladle::test {
namespace {

class UiMgrTest : public HudTest {
 protected:
  // Call it before the scene loads, since loading already brings up an offer. The order of these
  // lines does not set the order of the offers.
  void AnswerOffers() {
    Answer<core::StarterPackageRequest>("starter");
    Answer<core::NoadsPackageRequest>("no ads");
    Answer<core::AdvancedPackageRequest>("advanced");
    Answer<core::SupremePackageRequest>("supreme");
    Answer<core::DailyOfferRequest>("daily");
  }

  // The offline time is set to the present before the scene loads, so there is no time away to pay
  // for yet.
  void ArriveEarning() {
    GoTo(4);
    Chapter().SetMachineLvUp(0);
    DataMgr::SetActiveOfflineEarning(true);
    DataMgr::SetNormalGameOfflineTime(NativeBridge::Now());
    LoadScene();
  }

  static bool OffersEarnings() { return shell::IsShowed<core::OfflineEarningRequest>(); }
};

TEST_F(UiMgrTest, AClosedRestaurantOpensByTheBackKeyButNotByItsShade) {
  // `GoTo` would open the restaurant, so this test skips it and sets the flag itself.
  core::BeanPlayer::InitChooseSex.Set(1);
  // Both are set before the load to show that they do not linger: the little-game flag reads false
  // afterwards, and the back key still closes the window below.
  shell::BackKey::SetCantUseBackspaceClose(true);
  core::SummerEventMgr::isInLittleGame() = true;
  LoadScene();
  EXPECT_FALSE(core::SummerEventMgr::isInLittleGame());

  // The label lies under the window's shade, so the tap lands on the shade and must leave the
  // window up.
  Tap("tGold");
  EXPECT_TRUE(shell::IsShowed<hud::ShopOpenRequest>());
  shell::BackKey::CloseAllWindows();
  // Leaving the window by the back key counts as opening the restaurant, so the player is never
  // left with a closed one.
  EXPECT_TRUE(Chapter().GetShopOpen());
  EXPECT_FALSE(shell::IsShowed<hud::ShopOpenRequest>());
}

TEST_F(UiMgrTest, ANewCityIsMetBeforeItsRestaurant) {
  core::BeanPlayer::InitChooseSex.Set(1);
  // City 1, scene 0 is what `GoTo(8)` would load, but there the restaurant would be open already.
  DataMgr::LoadEntity(1, 0);
  core::Flags().isShowNewCity = true;
  LoadScene();
  game.Run(3);
  // `Tap` asserts that its target is visible, so these two taps also prove the order: the city's
  // window first, the restaurant's after it.
  Tap("NewCityWindow/btOkay");
  Tap("btOpenShop");
  EXPECT_TRUE(Chapter().GetShopOpen());
  EXPECT_FALSE(core::Flags().isShowNewCity);
}

TEST_F(UiMgrTest, TimePlayedIsNotPaidAsTimeAway) {
  ArriveEarning();
  // The refresh that `Pass` raises during play carries the offline time along, so the restart
  // finds no hour to pay.
  Pass(base::TimeSpan::FromHours(1));
  game.Restart();
  LoadScene();
  EXPECT_FALSE(OffersEarnings());

  Pass(base::TimeSpan::FromHours(1));
  core::GameEventMgr::EnterEvent();
  EXPECT_EQ(DataMgr::NormalGameOfflineTime(), NativeBridge::Now());
}

TEST_F(UiMgrTest, TimeAwayIsOfferedOnComingBack) {
  ArriveEarning();
  // Focus goes before the clock moves. `Pass` raises the same refresh as in the test above, but
  // without focus the six minutes must count as time away.
  engine::Events().focusChanged.Raise(false);
  Pass(base::TimeSpan::FromMinutes(6));
  engine::Events().focusChanged.Raise(true);
  EXPECT_TRUE(OffersEarnings());

  // Quitting with it uncollected loses nothing.
  game.Restart();
  LoadScene();
  EXPECT_TRUE(OffersEarnings());
}

TEST_F(UiMgrTest, OffersPopUpInTheirOrderOnceARunAndThriceADay) {
  // Each pass is a new run with one more pack bought. The first three bring "starter", "no ads"
  // and "advanced"; the fourth brings nothing, as the day's three are used up.
  for (const int bought : {0, hud::kStarterPack, hud::kNoAdsPack, hud::kAdvancedPack}) {
    game.Restart();
    if (bought) DataMgr::SetPurchaseBuy(bought);
    // Marks the daily deal as dealt with, so that "daily" stays out of the sequence.
    Player().SetBuyDailyDealState(core::DailyDealState::Handled);
    AnswerOffers();
    Arrive(4);
    // Loading the scene has already shown this run's offer, so this further call must add nothing.
    hud::AutoShowPack();
  }
  EXPECT_THAT(TakeOpened(), ElementsAre("starter", "no ads", "advanced"));

  // The fourth run showed no offer, so its turn is still free: with the day's count back at 0, the
  // next pack in line appears without a restart.
  core::BeanPlayer::TodayPackageAutoOpenCount.Set(0);
  hud::AutoShowPack();
  EXPECT_THAT(opened, ElementsAre("supreme"));
}

TEST_F(UiMgrTest, AnOfferIsCountedWhenItsWindowOpens) {
  Player().SetBuyDailyDealState(core::DailyDealState::Handled);
  Arrive(4);
  EXPECT_EQ(core::BeanPlayer::TodayPackageAutoOpenCount.Get(), 1);
}

TEST_F(UiMgrTest, AnEventOffersItsBigPackOnceTheSmallIsBought) {
  GoToSummerEvent();
  Answer<core::EventOfferRequest>("small");
  Answer<core::BigEventOfferRequest>("big");
  LoadScene();
  core::GameEventMgr::BuyEventOfferState.Set(true);
  // The load brought "small" before the purchase. Of the three calls, two bring "big" and the last
  // brings nothing, which makes three in the day; the limit of one a run does not hold here.
  for (int call = 0; call < 3; ++call) hud::AutoShowPack();
  EXPECT_THAT(opened, ElementsAre("small", "big", "big"));
}

TEST_F(UiMgrTest, GemsCountUpToTheLatestOfTwoChanges) {
  Arrive(2);
  // The second change arrives one frame after the first, while the label is still counting. It
  // must settle on 1,260 and not finish the way to 5,000.
  for (const int gems : {5000, 1260}) {
    DataMgr::SetPlayerGems(gems);
    Announce(ChangeNotifys::GemChange);
  }
  EXPECT_NE(TextOf("tGem"), "1,260");
  game.Run(3);
  EXPECT_EQ(TextOf("tGem"), "1,260");
}

TEST_F(UiMgrTest, ATutorialObjectHandsOnItsTaps) {
  Arrive(2);
  // The markup names no listener; `GetListener` has to supply one for a plain node, and its click
  // signal passes on the node that was tapped.
  engine::Node& object = engine::InstantiateText(R"(<HitArea name="sign" size="200"/>)", scene->Find("UI"));
  const auto listening = hud::EventTriggerListener::GetListener(object).onPointerClick.Connect(
      [this](engine::Node& tapped) { opened.push_back(tapped.Name()); });
  Tap("sign");
  EXPECT_THAT(opened, ElementsAre("sign"));
}

}  // namespace
}  // namespace ladle::test
