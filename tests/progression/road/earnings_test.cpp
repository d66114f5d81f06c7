/*
 * Checks the windows that pay or list earnings: offline earning, the investor's gift and the
 * running profit boosts. Offline tests store a leave time, skip the clock and ask for the offer,
 * then compare the label with the gold received. Several tests raise a button's click directly
 * after its window has closed, to prove that a late click pays nothing more.
 */
#include "core/calendar/game_event_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_player.h"
#include "core/records/bean_vault.h"
#include "core/staff/helper_mgr.h"
#include "floor/map/game_mgr.h"
#include "progression/boosts/boost_profit_state_window.h"
#include "progression/boosts/investor_gift.h"
#include "progression/offline/offline_earning_window.h"
#include "progression/road/road_test.h"
#include "shell/windows/back_key.h"

namespace ladle::progression {
namespace {

using base::TimeSpan;
using core::DataMgr;

class OfflineEarningTest : public test::RoadTest {
 protected:
  OfflineEarningTest() {
    // Ad buttons pay at once in this mode; with the SDK in use and no native layer, no ad would be
    // ready.
    core::NativeBridge::SetUseSdk(false);
    LoadRestaurant();
    // The restaurant must be loaded before it is opened and marked as earning, because both belong
    // to the loaded one.
    DataMgr::beanChapter().SetShopOpen();
    DataMgr::SetActiveOfflineEarning(true);
    MakeWindow("OfflineEarningWindow");
  }

  bool IsOfferedAfter(TimeSpan away) {
    // The leave time is stored anew on each call, so the absences of successive calls do not add
    // up.
    SaveOfflineTime();
    engine::Clock().Skip(away.TotalSeconds());
    OfferOfflineEarning(true);
    Settle();
    return Shows("");
  }
};

TEST_F(OfflineEarningTest, NeedsFiveMinutesAwayFromARestaurantThatEarns) {
  // One second short of five minutes is refused, and exactly five minutes is accepted at the end
  // of this test.
  EXPECT_FALSE(IsOfferedAfter({0, 4, 59}));
  DataMgr::SetActiveOfflineEarning(false);
  EXPECT_FALSE(IsOfferedAfter({1, 0, 0}));
  DataMgr::SetActiveOfflineEarning(true);

  // The hour since normal play was left is not the event's; and what is stored in the event is normal play's
  // leave time too, for time played there is no time away from the restaurant.
  core::GameEventMgr::InEvent.Set(true);
  EXPECT_FALSE(IsOfferedAfter({}));
  core::GameEventMgr::InEvent.Set(false);
  EXPECT_EQ(DataMgr::NormalGameOfflineTime(), DataMgr::EventGameOfflineTime());

  EXPECT_TRUE(IsOfferedAfter({0, 5, 0}));
}

TEST_F(OfflineEarningTest, PaysOnceOrTwiceByAdAndNeverAgain) {
  ASSERT_TRUE(IsOfferedAfter({0, 10, 59}));
  // Whole minutes count: 10 x 7.3 x 1.2 = 87.6, shown as 88. With the odd 59 seconds included it
  // would be about 96.
  EXPECT_EQ(TextOf("tEarning"), "88");
  EXPECT_EQ(TextOf("tOfflineTime"), fmt::format("10m/{}h", DataMgr::GetOfflineTimeLimit() / 60));
  Press("btCollectAd");
  // The ad doubles the rounded amount, 2 x 88 = 176.
  EXPECT_EQ(Gold(), "176");
  // No new leave time was stored, so the absence already paid for brings no second offer.
  OfferOfflineEarning(true);
  EXPECT_FALSE(shell::IsShowed<core::OfflineEarningRequest>());

  ASSERT_TRUE(IsOfferedAfter({0, 10, 0}));
  // Closing the window and then clicking both buttons yields a single plain payment in all: 176 +
  // 88 = 264.
  shell::BackKey::CloseAllWindows();
  for (const char* button : {"btCollect", "btCollectAd"})
    window->Find<engine::Button>(button).onClick.Raise();
  EXPECT_EQ(Gold(), "264");
}

TEST_F(OfflineEarningTest, ALongAbsenceIsCappedAndBringsAnInviteReward) {
  const auto handler = core::HandleRequest<core::InviteRewardRequest>(Noting("invite"));
  core::guide::GuideHelper.Set(1);
  core::HelperMgr::SetCurrDayGetInviteRewardCount(2);
  DataMgr::beanVault().UpgradeVaultSkill(core::VaultGroup::OfflineEarning);
  const float limit = DataMgr::GetOfflineTimeLimit();

  // Twice the limit is spent away, but the label and the payment below both stop at the limit.
  ASSERT_TRUE(IsOfferedAfter(TimeSpan::FromMinutes(2 * limit)));
  EXPECT_EQ(TextOf("tOfflineTime"), fmt::format("{0}h/{0}h", limit / 60));
  EXPECT_TRUE(Shows("imgEarningMul"));
  EXPECT_FALSE(Shows("imgTimeMul"));
  Press("btCollect");
  // The tolerance of 0.5 allows for the rounding to whole gold.
  EXPECT_NEAR(DataMgr::PlayerGold().ToDouble(),
              7.3 * limit * 1.2 * DataMgr::beanVault().GetVaultVal(core::VaultGroup::OfflineEarning), 0.5);
  EXPECT_EQ(Noted(), "invite");
  // The invite uses up one of the day's 2 rewards.
  EXPECT_EQ(core::HelperMgr::CurrDayGetInviteRewardCount(), 1);
}

using BoostWindowsTest = test::RoadTest;

TEST_F(BoostWindowsTest, TheInvestorPaysOnceAndOnlyForAWatchedAd) {
  LoadRestaurant();
  MakeWindow("LnvestorWindow");
  const std::int64_t gems = DataMgr::PlayerGems();
  core::Open(core::InvestorRequest{.gems = 6});
  Settle();
  EXPECT_EQ(TextOf("tRewardNum2"), "6");
  EXPECT_FALSE(Shows("viewCoin"));

  // Without a native layer no ad is ever ready.
  core::NativeBridge::SetUseSdk(true);
  // Without a ready ad nothing is paid and the window stays open, so the same button can be
  // pressed again below.
  Press("btClaim");
  EXPECT_EQ(DataMgr::PlayerGems(), gems);
  core::NativeBridge::SetUseSdk(false);
  Press("btClaim");
  EXPECT_FALSE(Shows(""));
  // The window has closed by now; this second click must leave the total at 6 more gems.
  window->Find<engine::Button>("btClaim").onClick.Raise();
  EXPECT_EQ(DataMgr::PlayerGems(), gems + 6);

  core::Open(core::InvestorRequest{.gold = core::Long3(250)});
  Settle();
  EXPECT_FALSE(Shows("viewEarningAdd"));
  Press("btClaim");
  EXPECT_EQ(Gold(), "250");

  // The gems were stored as they came.
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::PlayerGems(), gems + 6);
}

TEST_F(BoostWindowsTest, BoostsAreListedUntilTheyRunOut) {
  MakeWindow("BoostProfitStateWindow");
  // Boost times are in minutes, and running boosts multiply: 2 x 5 = 10.
  DataMgr::beanPlayer().SetPur2XBoostTime(10);
  DataMgr::beanPlayer().SetPur5XBoostTime(1);
  core::Open(core::BoostProfitStateRequest{});
  Settle();
  EXPECT_EQ(TextOf("tTotalProfit"), "x10");
  EXPECT_TRUE(Shows("item5XProfit"));
  for (const char* row : {"itemAllProfit", "itemAdsProfit", "itemClubProfit"})
    EXPECT_FALSE(Shows(row)) << row;

  engine::Clock().Skip(60);
  // The window redraws on this event, so it is raised by hand after the skip. Ten minutes less the
  // 60 seconds and the short settling time leaves 8m 59s, and the one-minute boost is over.
  floor::GameMgr::refreshHandle().Raise();
  EXPECT_EQ(TextOf("tTotalProfit"), "x2");
  EXPECT_EQ(TextOf("t2XProfitTime"), "8m 59s");
  EXPECT_FALSE(Shows("item5XProfit"));
}

}  // namespace
}  // namespace ladle::progression
