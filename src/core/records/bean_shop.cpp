/*
 * Keeps a bought mark for each one-time product, adding an entry the first time a product is asked
 * about. The constructor drops products the table no longer has and then resets the daily packs,
 * for which the player record must already exist. The piggy bank's level lives apart, in its own
 * preference.
 */
#include "core/records/bean_shop.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/records/bean_player.h"
#include "core/records/beans.h"
#include "core/tables/data_shop.h"
#include "core/utils/find_first.h"

namespace ladle::core {

namespace {

constexpr std::string_view kShopKey = "BeanShop";
const engine::IntPref kPiggyLv{"PiggyLv"};

bool IsOneTime(const GameDatas::Shop* product) {
  return product && (product->Reuse == 0 || product->Reuse == 2);
}

}  // namespace

BeanShop::BeanShop() : attrs_(LoadAttribute<std::vector<ShopAttr>>(kShopKey)) {
  DropUnknown(
      kShopKey, "product", attrs_,
      [](const ShopAttr& attr) { return DataMgr::dataShop().GetShop(attr.purchaseId) != nullptr; },
      &ShopAttr::purchaseId);
  ResetDailyPacks();
}

void BeanShop::Save() const { SaveAttribute(kShopKey, attrs_); }

// BeginDay sets Due and this answers with Handled. Without that step a second call on the same day
// would clear the marks of packs bought since.
void BeanShop::ResetDailyPacks() {
  BeanPlayer& player = DataMgr::beanPlayer();
  if (player.BuyDailyDealState() != DailyDealState::Due) return;

  for (const int pack : kDailyPackProducts) {
    if (ShopAttr* attr = GetShopBean(pack)) attr->isBuy = false;
  }
  player.SetBuyDailyDealState(DailyDealState::Handled);
  player.Save();
  Save();
}

// A lookup may grow the list, so a pointer from here holds only until the next one. An id without
// a product also ends in the error.
ShopAttr* BeanShop::GetShopBean(int purchaseId) {
  if (ShopAttr* attr = FindFirst(attrs_, &ShopAttr::purchaseId, purchaseId)) return attr;
  if (IsOneTime(DataMgr::dataShop().GetShop(purchaseId))) return &attrs_.emplace_back(ShopAttr{purchaseId});
  base::LogError("此内购是可重复购买项!!!");
  return nullptr;
}

bool BeanShop::GetPurchaseIsBuy(int purchaseId) {
  const ShopAttr* attr = GetShopBean(purchaseId);
  return attr && attr->isBuy;
}

void BeanShop::SetPurchaseBuy(int purchaseId) {
  if (ShopAttr* attr = GetShopBean(purchaseId)) attr->isBuy = true;
}

bool BeanShop::IsPurchaseAllDailyPack() {
  return std::ranges::all_of(kDailyPackProducts, [this](int pack) { return GetPurchaseIsBuy(pack); });
}

// A stored 5 is read as 2, and the preference itself is not changed.
int BeanShop::PiggyBankLv() { return std::clamp(kPiggyLv.Get(), 0, kMaxPiggyBankLv); }

void BeanShop::SetPiggyBankLv(int lv) { kPiggyLv.Set(lv); }

}  // namespace ladle::core
