/*
 * Plays the ad reward window as a player would over a day and a week of ads. The fixture opens the
 * window in its constructor, so a test begins with it open and settled. Presses and waits run game
 * time and then raise the refresh, after which the checks read labels, visibility and the red dot
 * by node name. Time matters throughout: the lock between ads and the change of day are reached by
 * running or skipping the clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_player.h"
#include "core/requests/feature_requests.h"
#include "engine/draw/label.h"
#include "engine/runtime/device.h"
#include "engine/ui/button.h"
#include "floor/map/game_mgr.h"
#include "inventory/rewards/ads_free_reward_window.h"
#include "inventory/rewards/register.h"
#include "shell/shell_test.h"
#include "support/box_window.h"

namespace ladle::inventory {
namespace {

using core::DataMgr;

class AdsTrackWindowTest : public test::ShellTest {
 protected:
  // The order counts: the window type is registered before it is instantiated by name, and the
  // window exists before the request that opens it.
  AdsTrackWindowTest() {
    RegisterRewards();
    core::NativeBridge::SetUseSdk(false);  // an ad completes at once
    window = engine::Instantiate("AdsFreeRewardWindow", *canvas, true);
    core::Open(core::AdsFreeRewardRequest{});
    Settle();
  }

  void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

  // The refresh is raised by hand once the frames have run, so whatever listens to it has updated
  // before the next check.
  void Settle() {
    game.Run(0.3);
    floor::GameMgr::refreshHandle().Raise();
  }
  void Press(std::string_view button) {
    Tap(window->Find(button));
    Settle();
  }
  void Wait(double seconds) {
    game.Run(seconds);
    Settle();
  }
  // A node counts as shown only if its parents are active too, so a hidden group hides its buttons
  // and labels.
  bool Shows(std::string_view name) const { return window->Find(name).IsActiveInHierarchy(); }
  bool CanPress(std::string_view button) const {
    return Shows(button) && window->Find<engine::Button>(button).IsInteractable();
  }
  std::string TextOf(std::string_view label) const { return window->Find<engine::Label>(label).Text(); }
  bool HasNews() const { return window->Get<AdsFreeRewardWindow>()->CanShowRedDot(); }

  engine::Handle<engine::Node> window;
};

// Each round presses twice, and the second press must fall on a locked button: the count rises by
// one a round, not two.
TEST_F(AdsTrackWindowTest, FiveAdsADayEachLockingTheButtonForThreeMinutes) {
  EXPECT_EQ(TextOf("tAdsCount"), "(0/5)");
  EXPECT_TRUE(CanPress("btWatchAds") && !Shows("tCd"));
  for (int ad = 1; ad <= 5; ++ad) {
    Press("btWatchAds");
    Press("btWatchAds");
    EXPECT_EQ(TextOf("tAdsCount"), fmt::format("({}/5)", ad));
    EXPECT_FALSE(CanPress("btWatchAds"));
    // After the fifth ad no countdown shows, since there is no further ad to wait for.
    EXPECT_EQ(Shows("tCd"), ad < 5) << ad;
    if (ad < 5) {
      // Two settles of 0.3 seconds have passed out of 180, so about 2m 59s is left; the pattern
      // takes 2m 50s to 2m 59s, or 3m 00s.
      EXPECT_THAT(TextOf("tCd/tTime"), testing::MatchesRegex("2m 5.s|3m 00s"));
    }
    // One second more than the lock, so the next round finds the button open.
    Wait(181);
  }
  EXPECT_FALSE(CanPress("btWatchAds") || Shows("tCd"));
  EXPECT_EQ(DataMgr::beanPlayer().TotalTodayWatchAdCount(), 5);
}

// One ad reaches the first milestone and leaves the second locked. The second press on the claim
// must pay nothing, so the gems stay at 5.
TEST_F(AdsTrackWindowTest, AReachedMilestoneLightsTheDotUntilClaimed) {
  EXPECT_TRUE(Shows("itemAdsRewardCtr0/viewLock") && !HasNews());
  Press("btWatchAds");
  EXPECT_TRUE(!Shows("itemAdsRewardCtr0/viewLock") && Shows("itemAdsRewardCtr1/viewLock") && HasNews());
  Press("itemAdsRewardCtr0/btClaim");
  Press("itemAdsRewardCtr0/btClaim");
  EXPECT_EQ(DataMgr::PlayerGems(), 5);
  EXPECT_TRUE(Shows("itemAdsRewardCtr0/goDone") &&
              !Shows("itemAdsRewardCtr0/btClaim/adsReward/goReward/tValue"));
  EXPECT_FALSE(HasNews());
}

TEST_F(AdsTrackWindowTest, ANewDayWhileItIsOpenStartsTheDaysTrackAfresh) {
  Press("btWatchAds");
  EXPECT_EQ(TextOf("tAdsCount"), "(1/5)");
  EXPECT_TRUE(!Shows("itemAdsRewardCtr0/viewLock") && HasNews());
  const base::DateTime now = core::NativeBridge::Now();
  // Stops the clock one second short of midnight: from 18:00 that is 21600 - 1 = 21599 seconds.
  // The wait of three seconds then crosses into the new day with the window still open.
  engine::Clock().Skip((now.AddDays(1).Date() - now).TotalSeconds() - 1);
  Wait(3);
  EXPECT_EQ(TextOf("tAdsCount"), "(0/5)");
  EXPECT_TRUE(Shows("itemAdsRewardCtr0/viewLock") && !HasNews());
  EXPECT_TRUE(CanPress("btWatchAds"));
}

TEST_F(AdsTrackWindowTest, TheWeekFillsWithAdsWatchedAnywhereAndPaysABigBox) {
  // Records the boxes that are shown, and has to exist before the claim that shows one.
  const test::BoxWindow boxes;
  EXPECT_FALSE(CanPress("btClaimWeeklyReward"));
  DataMgr::beanPlayer().SetTotalWeekWatchAdCount(39);
  // The 40th ad of the week is played for another page, not through this window's button, and
  // still counts here. With the SDK off it is over when the call returns.
  core::NativeBridge::TryPlayRewardAd(core::AdsPage::double_income, [] {});
  Settle();
  EXPECT_EQ(TextOf("tWeeklyProgress"), "40/40");
  EXPECT_FALSE(HasNews()) << "the week's box lights no dot";
  Press("btClaimWeeklyReward");
  EXPECT_THAT(boxes.shown, testing::ElementsAre(core::BoxType::BigBox));
  EXPECT_TRUE(!Shows("btClaimWeeklyReward") && Shows("goWeeklyRewardDone"));
}

}  // namespace
}  // namespace ladle::inventory
