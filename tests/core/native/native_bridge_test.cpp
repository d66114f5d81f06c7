/*
 * Hands texts to NativeBridge::Receive as the device's native side would and checks what reaches
 * the game: the clock, tips, notices, prices, purchases, rewards and pack paths. Each test starts
 * with its own game and spy. The spy collects tips, notices and reported events, and taking a kind
 * of event also empties it, so later checks see only what is new. Where an effect depends on
 * passing time, the test runs the game or skips its clock between callbacks.
 */
#include "core/native/native_bridge.h"

#include <gmock/gmock.h>

#include "core/billing/billing_manager.h"
#include "core/calendar/adventure_mgr.h"
#include "core/native/native_bridge_stub.h"
#include "core/packs/pack_mgr.h"
#include "core/records/bean_player.h"
#include "support/log_capture.h"
#include "support/native_spy.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kGemsSku = "bq_orvi012306001.100gems.199";

class NativeBridgeTest : public testing::Test {
 protected:
  // The table gives product 11 a discount of 20, which the catalogue test needs for its struck-out
  // price.
  test::TestGame game{{.tables = {{"Shop/Shop", test::TableFile("Group Discount / 0 0 / 11 20")}}}};
  test::NativeSpy spy;
};

TEST_F(NativeBridgeTest, ServerTimeRunsOnWhateverTheDeviceClockAndTimeScaleDo) {
  // Until a usable time has arrived, Now() follows the device clock. Texts that are too short,
  // have a month of 13 or lie in the year 1 all count as failures.
  for (const char* failure : {"error", "", "2030", "20301399000000", "00010101000000"})
    NativeBridge::Receive("OnSyncTime", failure);
  EXPECT_FALSE(NativeBridge::IsSyncTime());
  EXPECT_EQ(NativeBridge::Now(), game.setup.now);

  NativeBridge::Receive("OnSyncTime", "20300506070809");
  // A failure after a good answer must not undo the sync.
  NativeBridge::Receive("OnSyncTime", "error");
  engine::Clock().Set({2040, 1, 1});
  engine::Time().SetScale(0);
  game.Run(2.5);
  engine::Clock().Skip(60);
  // 07:08:09 plus 2.5 seconds of running and 60 skipped is 07:09:11.5, shown without the fraction.
  // Neither the device clock set to 2040 nor the time scale of 0 has any part in it.
  EXPECT_EQ(NativeBridge::Now().ToString(), "05/06/2030 07:09:11");
  EXPECT_EQ(spy.notices[ChangeNotifys::SyncTimeSucc], 1);

  NativeBridge::SetUseLocalTime(true);
  EXPECT_EQ(NativeBridge::Now().Year(), 2040);
}

TEST_F(NativeBridgeTest, MidnightIsAnnouncedOnceWhicheverCheckSeesItFirst) {
  NativeBridge::Receive("OnSyncTime", "20240103235958");
  NativeBridge::Start();
  int newDays = 0;
  const auto subscription = NativeBridge::onNewDay().Connect([&] { ++newDays; });
  // Drops the notices from the sync and the start, so that only those about the new day are
  // counted.
  spy.notices.clear();

  game.Run(5);
  EXPECT_EQ(newDays, 1);
  EXPECT_EQ(spy.notices[ChangeNotifys::NewDay], 1);

  // Three days pass at once, but they make one new day. The sign-in check sees it first, and the
  // running game must not announce it again.
  engine::Clock().Skip(3 * 24 * 3600);
  DataMgr::beanPlayer().CheckSignInNewDay();
  game.Run(5);
  EXPECT_EQ(newDays, 2);
  EXPECT_EQ(spy.notices[ChangeNotifys::NewDay], 2);
  EXPECT_EQ(NativeBridge::NetTimeNextDay(), base::DateTime(2024, 1, 8));
}

TEST_F(NativeBridgeTest, AccountAnswersShowTheirTips) {
  const struct {
    const char *callback, *text, *tip;
  } cases[] = {
      {"OnLoginCallBack", "fail, then success", "k_loginSucc"},
      {"OnLoginCallBack", "failed", "k_loginFail"},
      {"OnLoginCallBack", "other", nullptr},
      {"OnSaveCallBack", "0", "k_saveSucc"},
      {"OnSaveCallBack", "8807", "k_saveSucc"},
      {"OnSaveCallBack", "8808", "k_laterSave"},
      {"OnSaveCallBack", "", "k_saveFail"},
      {"OnSyncCallback", "-1", nullptr},
  };
  std::size_t masksHidden = 0;
  const auto subscription = NativeBridge::onAccountAnswer().Connect([&] { ++masksHidden; });
  for (const auto& [callback, text, tip] : cases) {
    NativeBridge::Receive(callback, text);
    EXPECT_EQ(std::exchange(spy.tips, {}), tip ? std::vector<std::string>{tip} : std::vector<std::string>())
        << callback << text;
  }
  // Every answer raises the signal, including those that show no tip. A mask waiting for it would
  // otherwise stay up.
  EXPECT_EQ(masksHidden, std::size(cases));
  EXPECT_EQ(spy.notices[ChangeNotifys::LoginSuccess], 1);
  EXPECT_EQ(spy.notices[ChangeNotifys::LoginFail], 1);
}

TEST_F(NativeBridgeTest, MalformedAndUnknownCallbacksAreLoggedAndChangeNothing) {
  const std::pair<const char*, std::string> cases[] = {
      {"OnNothing", ""},
      {"OnPurchaseSuccess", "0|" + kGemsSku},
      {"OnPurchaseSuccess", "0|unknown|1.99|USD|1|0"},
      {"OnPurchaseSuccess", "0|" + kGemsSku + "|1.99|USD|1|x"},
      {"OnPurchaseFailed", "x|" + kGemsSku + "|1.99|USD|1|0"},
      {"OnPurchasePrice", kGemsSku + "|9 €|nine|EUR"},
      {"OnPayRepairList", "unknown"},
      {"OnAdsComplete", "network"},
      {"OnAdsltv", "1e99"},
      {"OnSyncCallback", "0|{"},
  };
  // The keys are compared before and after, so a rejected callback that still stored a new entry
  // would be noticed.
  const auto keys = game.prefs.Keys();
  const test::LogCapture log;
  for (const auto& [callback, text] : cases) NativeBridge::Receive(callback, text);

  EXPECT_EQ(log.Warnings().size(), std::size(cases));
  EXPECT_EQ(game.prefs.Keys(), keys);
  // The price text with "nine" is rejected as a whole. Its display part could be read, but the
  // list price stays.
  EXPECT_EQ(BillingManager::Find(kGemsSku)->locationDisplayPrice(), "$1.99");
  EXPECT_THAT(spy.Take("Event_purchase"), IsEmpty());
  EXPECT_THAT(spy.offers, IsEmpty());
}

TEST_F(NativeBridgeTest, CatalogueShowsListPricesUntilTheStoreReportsItsOwn) {
  EXPECT_EQ(BillingManager::InAppSkus().size(), 56u);
  // Ids have gaps: 7 and 11 exist but 8 does not, so an id cannot be used as a position in the
  // catalogue.
  EXPECT_EQ(BillingManager::FindById(8), nullptr);
  EXPECT_EQ(BillingManager::FindById(7)->sku, "bq_orvi012306001.dailypack.099");
  EXPECT_EQ(BillingManager::FindById(0)->locationDisplayOriginalPrice(), "USD1.99");

  const PurchaseData& discounted = *BillingManager::FindById(11);
  NativeBridge::Receive("OnPurchasePrice", discounted.sku + "|4,99 €|4.99|EUR");
  EXPECT_EQ(discounted.locationDisplayPrice(), "4,99 €");
  // The original price is worked back from the store's price and the discount of 20: 4.99 / 0.8 =
  // 6.2375, shown as 6.24.
  EXPECT_EQ(discounted.locationDisplayOriginalPrice(), "EUR6.24");
}

TEST_F(NativeBridgeTest, OnlyASuccessfulPurchaseMarksAPayingPlayer) {
  // Result 2 is reported as "quit". The event still carries the list price of 1.99, with 0 for the
  // amount the store left empty.
  NativeBridge::Receive("OnPurchaseSuccess", "2|" + kGemsSku + "||||");
  EXPECT_THAT(spy.Take("Event_purchase"), ElementsAre("-1|1|1|0|0|" + kGemsSku + "|quit|0|||1.99|2"));
  EXPECT_EQ(BillingManager::IsPurchaseUser.Get(), 0);

  NativeBridge::Receive("OnPurchaseSuccess", "0|" + kGemsSku + "|2.5|EUR|A7|1");
  EXPECT_THAT(spy.Take("Event_purchase"),
              ElementsAre("-1|1|1|0|0|" + kGemsSku + "|success|2.5|EUR|A7|1.99|1"));
  // Revenue adds the list price of 1.99, not the 2.5 EUR that the store reported, so the total
  // does not mix currencies.
  EXPECT_THAT(spy.Take("Event_UserAddD"), ElementsAre("total_iap_revenue|1.99"));
  EXPECT_THAT(spy.TakeMilestones(), ElementsAre("fire_1_100gem_iap_0.99"));
  EXPECT_EQ(BillingManager::IsPurchaseUser.Get(), 1);
}

TEST_F(NativeBridgeTest, PaidProductsWaitForTheRepairWindowAndComeOneByOne) {
  const std::vector<std::string> skus = BillingManager::ProductIds();
  NativeBridge::Receive("OnPayRepairList", skus[0]);
  NativeBridge::Receive("OnPayRepairList", skus[1]);
  // Nothing handles the request yet, so both products must be kept while the game runs.
  game.Run(5);

  std::vector<std::string> shown;
  const auto window =
      HandleRequest<PurchaseRepairRequest>([&](auto& request) { shown.push_back(request.sku); });
  game.Run(2);
  NativeBridge::Receive("OnPayRepairList", skus[2]);
  game.Run(2);
  EXPECT_THAT(shown, ElementsAre(skus[0]));

  // Each call stands for the window being closed and brings up the next product. The third call
  // finds nothing waiting and shows nothing.
  for (int hidden = 0; hidden < 3; ++hidden) NativeBridge::CheckPayRepair();
  EXPECT_THAT(shown, ElementsAre(skus[0], skus[1], skus[2]));
}

TEST_F(NativeBridgeTest, AnAdThatIsNotReadyGrantsNothingUnlessAdsAreOff) {
  int rewards = 0;
  NativeBridge::TryPlayRewardAd(AdsPage::free_box, [&] { ++rewards; });
  // The ad never started, so no reward is waiting and a late success answer must not grant one.
  NativeBridge::Receive("OnRewardGet", "success");
  EXPECT_EQ(rewards, 0);
  EXPECT_THAT(spy.tips, ElementsAre("k_adsNotReady"));
  EXPECT_THAT(spy.Take("Event_video_ads"), ElementsAre("-1|1|1|0|0|free_box||unloaded_ad|0"));

  DataMgr::beanPlayer().SetIsNoAds(true);
  NativeBridge::TryPlayRewardAd(AdsPage::free_box, [&] { ++rewards; });
  NativeBridge::Receive("OnRewardGet", "success");
  EXPECT_EQ(rewards, 1);
  // The count and the notice both reach 3 although the reward ran once, so they do not depend on a
  // waiting reward.
  EXPECT_EQ(DataMgr::beanPlayer().TotalWeekWatchAdCount(), 3);
  EXPECT_EQ(spy.notices[ChangeNotifys::GetAdReward], 3);
  EXPECT_THAT(spy.Take("Event_video_ads"), IsEmpty());
}

TEST_F(NativeBridgeTest, StubAnswersBeforeItReturns) {
  NativeBridge::Use(std::make_unique<NativeBridgeStub>());
  bool isRewarded = false;
  // The game is not run between these calls and the checks, so the answers have to come within the
  // calls themselves.
  NativeBridge::TryPlayRewardAd(AdsPage::speed_up, [&] { isRewarded = true; });
  NativeBridge::UploadSave(UploadType::AfterRestore);
  NativeBridge::UploadSave(UploadType::ByPlayer);
  BillingManager::OnPay(kGemsSku);

  EXPECT_TRUE(isRewarded);
  // There were two uploads but one tip: only the save that the player asked for is confirmed on
  // screen.
  EXPECT_THAT(spy.tips, ElementsAre("k_saveSucc"));
  EXPECT_EQ(spy.notices[ChangeNotifys::PurchaseSuccess], 1);
  EXPECT_EQ(base::Json::Parse(NativeBridge::GetRemoteConfig("any")).Size(), 36u);
}

TEST_F(NativeBridgeTest, MapsBeyondTheFirstCityNeedTheOnlinePack) {
  engine::Assets().Put("packs/installpack/Map.xml", "");
  engine::Assets().Put("fetched/onlinepack/Map.xml", "");
  PackMgr::Init();
  EXPECT_EQ(PackMgr::LoadAbRes("Map"), "packs/installpack/Map.xml");
  EXPECT_EQ(PackMgr::LoadAbRes("Other"), std::nullopt);

  DataMgr::LoadEntity(1, 0);
  // In the second city the installed pack is no longer used, although it has the file. Nothing is
  // found until the device reports where the fetched files are.
  EXPECT_EQ(PackMgr::LoadAbRes("Map"), std::nullopt);
  NativeBridge::Receive("OnResPath", "fetched");
  EXPECT_EQ(PackMgr::LoadAbRes("Map"), "fetched/onlinepack/Map.xml");

  // During an adventure event even the first city takes its map from the online pack.
  AdventureMgr::inAdventureEvent() = true;
  DataMgr::LoadEntity(0, 0);
  EXPECT_EQ(PackMgr::LoadAbRes("Map"), "fetched/onlinepack/Map.xml");
}

}  // namespace
}  // namespace ladle::core
