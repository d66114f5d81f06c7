// Paid products: delivered once, by the normal road or by repair, and stored before anything shows them.
#include "core/billing/purchase_reward.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/billing/billing_manager.h"
#include "core/codes/box_type.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_pass.h"
#include "core/records/bean_player.h"
#include "core/records/bean_shop.h"
#include "core/requests/box_requests.h"
#include "core/requests/native_requests.h"
#include "core/requests/requests.h"
#include "core/requests/store_requests.h"
#include "core/summer/bean_summer_pass_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "support/fixture_tables.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The products these tests buy. ItemNum holds pairs of code and count: "103,3;-1,1" gives three
// small boxes and one piece of equipment, "112,1" one summer box. OtherCurrency "7,50" gives 50
// summer oxygen.
test::TableFiles Products() {
  test::TableFiles files;
  test::AddFixtureEquipment(files);
  files["Shop/Shop"] = test::TableFile(R"(
    Group Type Reuse GemsNum ItemNum     OtherCurrency
    10    1    0     100     103,3;-1,1  -
    13    1    0     1000    104,3       -
    14    6    1     0       -           -
    20    6    1     0       -           -
    21    6    1     0       -           -
    26    7    0     0       -           -
    39    9    0     0       -           -
    40    9    0     0       -           -
    55    1    1     200     112,1       7,50
    57    7    1     0       -           -)");
  // Slashes part the rows here. Cities 2 and 5 both have a pass, so a purchase can be made in one
  // city for the other's pass.
  files["Pass/Pass"] = test::TableFile("cityId lv needStar / 2 1 2 / 5 1 2");
  return files;
}

// The result of the lookup is used unchecked, so the id must be one that BillingManager knows.
std::string SkuOf(int purchaseId) { return BillingManager::FindById(purchaseId)->sku; }

// The windows that a delivery asks for, and what they would do.
class PurchaseRewardTest : public testing::Test {
 protected:
  // A live row that sells the product, as the shop's and an offer window's rows are.
  base::Subscription Row(int purchaseId) {
    // The signal reaches all connected rows whatever was paid for, so a row has to compare the SKU
    // itself. The row lives as long as the returned subscription, which the test must therefore
    // keep in a variable.
    return BillingManager::paySuccessCallBack().Connect([this, purchaseId](const std::string& sku) {
      if (sku == SkuOf(purchaseId)) IPurchaseReward::GetReward(purchaseId, sku, [this] { ++rowFollowUps; });
    });
  }

  void Confirm() {
    // The list is emptied before its follow-ups run, so one that asks for another window cannot
    // grow the list being walked, and a second call does not run them again.
    for (auto& followUp : std::exchange(successes, {})) followUp();
  }

  test::TestGame game{{.tables = Products()}};
  std::vector<std::function<void()>> successes;
  std::vector<std::string> repairs;
  std::vector<BoxType> opened;
  int rowFollowUps = 0;
  // The handlers stand in for the windows and merely note what was asked. They are declared after
  // the lists they fill, and members are destroyed in reverse order, so they go first.
  base::Subscription succ =
      HandleRequest<PurchaseSuccRequest>([this](auto& request) { successes.push_back(request.followUp); });
  base::Subscription repair =
      HandleRequest<PurchaseRepairRequest>([this](auto& request) { repairs.push_back(request.sku); });
  base::Subscription box =
      HandleRequest<OpenBoxRequest>([this](auto& request) { opened.push_back(request.type); });
};

TEST_F(PurchaseRewardTest, PaymentIsDeliveredOnceWhateverNumberOfRowsLive) {
  const auto shopRow = Row(10);
  // A second row for the same product, as when the shop and an offer window are both open.
  // Delivered twice, the payment would give 5 + 200 gems instead of 105.
  const auto starterRow = Row(10);
  DataMgr::SetPlayerGems(5);
  const std::size_t items = DataMgr::beanEquip().GetAllEquipBeans().size();
  BillingManager::SuccessCallBack(SkuOf(10));
  EXPECT_EQ(DataMgr::PlayerGems(), 105);
  EXPECT_EQ(DataMgr::BoxNum(BoxType::SmallBox), 3);
  EXPECT_EQ(DataMgr::beanEquip().GetAllEquipBeans().size(), items + 1);
  EXPECT_TRUE(DataMgr::IsPurchaseBuy(10));
  ASSERT_EQ(successes.size(), 1u);
  // Stored before it was shown: a crash here loses nothing.
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::PlayerGems(), 105);
  EXPECT_EQ(DataMgr::BoxNum(BoxType::SmallBox), 3);
}

TEST_F(PurchaseRewardTest, PaymentThatNoRowTakesWaitsForRepair) {
  BillingManager::SuccessCallBack(SkuOf(55));
  // A SKU that matches no product must not reach the repair window, even after the wait below.
  BillingManager::SuccessCallBack("bq_orvi012306001.unknown.199");
  game.Run(1.5);
  EXPECT_THAT(repairs, ElementsAre(SkuOf(55)));
  EXPECT_THAT(successes, IsEmpty());
}

TEST_F(PurchaseRewardTest, RepairGrantsWhatTheNormalRoadGrantsButOpensNothing) {
  const auto row = Row(55);
  BillingManager::SuccessCallBack(SkuOf(55));
  EXPECT_EQ(DataMgr::PlayerGems(), 200);
  EXPECT_EQ(DataMgr::BoxNum(BoxType::SummerBox), 1);
  EXPECT_EQ(SummerEventMgr::SummerOxygenNum(), 50);
  // The reward is already stored at this point; confirming only runs the follow-ups, which open
  // the box and call the row back. The box handler takes nothing, so the count stays at 1.
  Confirm();
  EXPECT_THAT(opened, ElementsAre(BoxType::SummerBox));
  EXPECT_EQ(rowFollowUps, 1);

  // Gems and oxygen are paid again, 200 + 200 and 50 + 50, while the box count stays at 1 and no
  // second opening is asked for.
  EXPECT_TRUE(IPurchaseReward::Repair(SkuOf(55)));
  EXPECT_EQ(DataMgr::PlayerGems(), 400);
  EXPECT_EQ(DataMgr::BoxNum(BoxType::SummerBox), 1);
  EXPECT_EQ(SummerEventMgr::SummerOxygenNum(), 100);
  EXPECT_THAT(opened, ElementsAre(BoxType::SummerBox));
  EXPECT_FALSE(IPurchaseReward::Repair("bq_orvi012306001.unknown.199"));
}

TEST_F(PurchaseRewardTest, PassesAreMarkedForTheirOwnCity) {
  // City 5 is current, yet product 26 marks the pass of city 2. Product 57 marks the summer gold
  // pass and leaves the city's own pass alone.
  DataMgr::SetCurrCity(5);
  game.Restart();
  IPurchaseReward::Repair(SkuOf(57));
  EXPECT_TRUE(BeanSummerPassMgr::GetPassBuyState().isBuyGoldPass);
  EXPECT_FALSE(BeanSummerPassMgr::GetPassBuyState().isBuySilverPass);
  EXPECT_FALSE(DataMgr::beanPass().IsCurrPassBuy());
  IPurchaseReward::Repair(SkuOf(26));
  EXPECT_TRUE(DataMgr::beanPass().IsPassBuy(2));
  EXPECT_FALSE(DataMgr::beanPass().IsCurrPassBuy());
}

TEST_F(PurchaseRewardTest, SpecialWorkerOnlyRises) {
  // The higher product goes first on purpose: in the other order the level would end at 2 even if
  // a purchase simply overwrote it.
  IPurchaseReward::Repair(SkuOf(40));
  IPurchaseReward::Repair(SkuOf(39));
  EXPECT_EQ(DataMgr::beanPlayer().SpecialWorkerLv(), 2);
}

TEST_F(PurchaseRewardTest, PiggyBankPaysItsGemsAndRisesWithThemButARepairPaysItsMost) {
  const auto row = Row(14);
  // The bank's row lists 0 gems, so the 550 paid can only come from what the bank holds, which is
  // then emptied.
  PiggyBankHasNum.Set(550);
  BillingManager::SuccessCallBack(SkuOf(14));
  EXPECT_EQ(DataMgr::PlayerGems(), 550);
  EXPECT_EQ(PiggyBankHasNum.Get(), 0);
  EXPECT_EQ(BeanShop::PiggyBankLv(), 1) << "stored with the gems, before the window is confirmed";
  // The level has already risen, and confirming must not raise it a second time.
  Confirm();
  EXPECT_EQ(BeanShop::PiggyBankLv(), 1);

  BeanShop::SetPiggyBankLv(2);
  PiggyBankHasNum.Set(90);
  // A repair pays 1800, not the 90 now held, and leaves both the held gems and the level as they
  // are.
  IPurchaseReward::Repair(SkuOf(21));
  EXPECT_EQ(DataMgr::PlayerGems(), 550 + 1800);
  EXPECT_EQ(PiggyBankHasNum.Get(), 90);
  EXPECT_EQ(BeanShop::PiggyBankLv(), 2);
}

TEST_F(PurchaseRewardTest, NoAdsPackRemovesAdsEvenWhenRepeatable) {
  IPurchaseReward::Repair(SkuOf(13));
  EXPECT_TRUE(DataMgr::beanPlayer().IsNoAds());
  EXPECT_EQ(DataMgr::BoxNum(BoxType::BigBox), 3);
}

}  // namespace
}  // namespace ladle::core
