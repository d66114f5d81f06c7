/*
 * Builds the catalogue from a fixed table, sends a purchase to the store and passes a paid product
 * on to whoever sells it. The state lies in three services: the catalogue, the product now being
 * handed out, and the signals. SuccessCallBack notes the paid id as pending and raises the signal;
 * a listener claims the id through TakeDelivery, which empties the note, and an id still there
 * afterwards was claimed by nobody. EventPurchase stands apart from that exchange and only
 * reports.
 */
#include "core/billing/billing_manager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/log.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "engine/runtime/service.h"

namespace ladle::core {
namespace {

struct ListedProduct {
  int purchaseId;
  const char* item;
  int cents;
  const char* name;
};

// Leads every store id, so a change here renames all products at once.
constexpr char kSkuPrefix[] = "bq_orvi012306001";

// The rows are not in id order (23 follows 16, and 17 comes after 36), so a product must be
// searched for by its id and never indexed by it. The cents give both the list price and the end
// of the store id; changing them therefore asks the store for a different product.
constexpr ListedProduct kListedProducts[] = {
    {0, "100gems", 199, "100钻石"},
    {1, "255gems", 499, "255钻石"},
    {2, "520gems", 999, "520钻石"},
    {3, "1100gems", 1999, "1100钻石"},
    {4, "3000gems", 4999, "3000钻石"},
    {5, "6500gems", 9999, "6500钻石"},
    {6, "doubleprofit", 599, "永久2倍收益"},
    {7, "dailypack", 99, "每日特惠"},
    {10, "starterpack", 99, "新手礼包"},
    {11, "closetpack", 499, "高级礼包"},
    {12, "epicpack", 1999, "超凡礼包"},
    {13, "noadspack", 1999, "去广告礼包"},
    {14, "piggybank", 399, "存钱罐"},
    {15, "eventoffer", 499, "末日活动装备礼包"},
    {16, "bigeventoffer", 2799, "末日大活动装备礼包"},
    {23, "farmoffer", 499, "农场活动装备礼包"},
    {24, "bigfarmoffer", 2799, "农场大活动装备礼包"},
    {28, "magicoffer", 499, "魔法活动装备礼包"},
    {29, "bigmagicoffer", 2799, "魔法大活动装备礼包"},
    {35, "fleurineoffer", 499, "芙琳活动装备礼包"},
    {36, "bigfleurineoffer", 2799, "芙琳大活动装备礼包"},
    {17, "dailypack1", 299, "宝石包"},
    {18, "dailypack2", 499, "财富包"},
    {19, "dailypack3", 999, "奢侈品包"},
    {20, "piggybank", 699, "银存钱罐"},
    {21, "piggybank", 999, "金存钱罐"},
    {22, "areapass1", 699, "黄金通行证1"},
    {25, "areapass2", 699, "黄金通行证2"},
    {26, "areapass3", 699, "黄金通行证3"},
    {27, "areapass4", 699, "黄金通行证4"},
    {30, "100furnitureticket", 99, "100张家具券"},
    {31, "255furnitureticket", 299, "255张家具券"},
    {32, "520furnitureticket", 499, "520张家具券"},
    {33, "furniturepack", 599, "家具券礼包"},
    {34, "areapass5", 699, "黄金通行证5"},
    {37, "areapass6", 699, "黄金通行证6"},
    {38, "areapass7", 699, "黄金通行证7"},
    {39, "level2worker", 199, "特殊工人升到2级"},
    {40, "level3worker", 199, "特殊工人升到3级"},
    {41, "level4worker", 199, "特殊工人升到4级"},
    {42, "level5worker", 199, "特殊工人升到5级"},
    {43, "levelmaxworker", 599, "特殊工人升级礼包"},
    {44, "petpack", 2699, "宠物礼包"},
    {45, "areapass8", 699, "黄金通行证8"},
    {46, "areapass9", 699, "黄金通行证9"},
    {47, "goldkey5", 199, "5金钥匙"},
    {48, "goldkey20", 599, "20金钥匙"},
    {49, "goldkey60", 1599, "60金钥匙"},
    {50, "areapass10", 699, "黄金通行证10"},
    {51, "areapass11", 699, "黄金通行证11"},
    {52, "summeroffer", 499, "夏日活动装备礼包"},
    {53, "bigsummeroffer", 2799, "夏日大活动装备礼包"},
    {54, "baitpack", 599, "鱼饵礼包"},
    {55, "divepack", 599, "氧气瓶礼包"},
    {56, "silversummerpass", 499, "夏日白银通行证"},
    {57, "goldsummerpass", 999, "夏日金通行证"},
};

struct ProductMilestone {
  int purchaseId;
  AttributionRow row;
};

// A product may have several rows, as 13 does, or none, in which case its purchase raises no
// milestone.
constexpr ProductMilestone kProductMilestones[] = {
    {0, Attribution::Event_1_100gem_iap_099},       {1, Attribution::Event_1_255gem_iap_499},
    {2, Attribution::Event_1_520gem_iap_999},       {3, Attribution::Event_1_1100gem_iap_1999},
    {4, Attribution::Event_1_3000gem_iap_4999},     {5, Attribution::Event_1_6500gem_iap_9999},
    {6, Attribution::Event_1_doubleProfit_iap_599}, {7, Attribution::Event_1_dailyDeal_iap_099},
    {13, Attribution::Event_1_noads_iap_1999},      {13, Attribution::Event_2_noads_iap_1999},
    {14, Attribution::Event_1_piggybank_iap_399},   {20, Attribution::Event_1_silverpiggy_iap_699},
    {21, Attribution::Event_1_goldpiggy_iap_999},
};

// Pads the cents to three digits: 99 ends in ".099" and 1999 in ".1999". Products 14, 20 and 21
// share the item "piggybank", so only the cents keep their ids apart.
std::string SkuOf(const ListedProduct& product) {
  return fmt::format("{}.{}.{:03}", kSkuPrefix, product.item, product.cents);
}

struct Catalogue {
  Catalogue() {
    for (const ListedProduct& listed : kListedProducts) {
      // The cents become dollars here, 499 giving 4.99. Each PurchaseData reads the shop table as
      // it is constructed, so that table has to be there first.
      products.emplace_back(listed.purchaseId, SkuOf(listed), listed.name, listed.cents / 100.0);
    }
  }

  std::vector<PurchaseData> products;
};

// The product that is being handed to the rows, until one of them takes it.
struct Delivery {
  // Empty whenever no product is waiting to be taken.
  std::string pending;
};

struct BillingSignals {
  base::Signal<const std::string&> paid;
  base::Signal<const std::string&> clicked;
  base::Signal<const PurchaseData&> reported;
};

// Searches from the front by the given member and returns null when nothing matches. The pointer
// leads into the catalogue's own storage, not into the local span, so it outlives this call.
template <class Key, class Field>
PurchaseData* FindProduct(const Key& key, Field field) {
  const auto products = BillingManager::InAppSkus();
  const auto found = std::ranges::find(products, key, field);
  return found == products.end() ? nullptr : &*found;
}

}  // namespace

std::vector<std::string> BillingManager::ProductIds() {
  std::vector<std::string> ids;
  // Reads the fixed table and not the catalogue, so the ids can be had without the shop table.
  for (const ListedProduct& listed : kListedProducts) ids.push_back(SkuOf(listed));
  return ids;
}

std::span<PurchaseData> BillingManager::InAppSkus() { return engine::Service<Catalogue>().products; }

PurchaseData* BillingManager::Find(std::string_view sku) { return FindProduct(sku, &PurchaseData::sku); }

PurchaseData* BillingManager::FindById(int purchaseId) {
  return FindProduct(purchaseId, &PurchaseData::purchaseId);
}

void BillingManager::OnPay(const std::string& sku) {
  // With no store SDK in use the purchase counts as paid at once, and onClickPurchase is not
  // raised.
  if (!NativeBridge::IsUseSdk()) {
    SuccessCallBack(sku);
    return;
  }
  onClickPurchase().Raise(sku);
  base::LogInfo("OnPay: {}", sku);
  NativeBridge::Implementation().OnPay(sku);
}

void BillingManager::SuccessCallBack(const std::string& sku) {
  std::string& pending = engine::Service<Delivery>().pending;
  // Must be set before the signal is raised, because the listeners claim the product while Raise
  // runs.
  pending = sku;
  paySuccessCallBack().Raise(sku);
  // Anything left here was not taken. The exchange also empties the note, so that a later
  // TakeDelivery cannot claim this payment a second time. A product in the catalogue is kept for
  // repair; an unknown one could never be granted, so it is closed as delivered.
  if (!std::exchange(pending, {}).empty()) {
    if (Find(sku)) {
      NativeBridge::AddPayRepair(sku);
    } else {
      base::LogError("The paid product {} is not sold here", sku);
      NativeBridge::OnPayDelivered(sku);
    }
  }
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::PurchaseSuccess);
  NativeBridge::SaveData();
}

bool BillingManager::TakeDelivery(const std::string& sku) {
  std::string& pending = engine::Service<Delivery>().pending;
  // An empty id is refused first, since it would otherwise equal the empty note and claim a
  // delivery that does not exist.
  if (sku.empty() || pending != sku) return false;
  pending.clear();
  return true;
}

void BillingManager::EventPurchase(const PurchaseData& product, const std::string& purchaseType,
                                   double dollar) {
  OrkMgr::Event_UserSetOnce(UserSetOnce::first_purchase_date, {});
  OrkMgr::Event_UserSetOnce(UserSetOnce::first_purchase_dollar, dollar);
  OrkMgr::Event_UserSetOnce(UserSetOnce::first_purchase_id, product.sku);
  OrkMgr::Event_UserSetOnce(UserSetOnce::first_purchase_type, purchaseType);
  OrkMgr::Event_UserSetOnce(UserSetOnce::first_purchase_level, DataMgr::LevelId());
  OrkMgr::Event_UserAdd(UserAdd::total_purcharse_count, 1);
  OrkMgr::Event_UserSet(UserSet::last_purchase_date, NativeBridge::GetTimeStamp());
  OrkMgr::Event_UserSet(UserSet::last_purchase_level, DataMgr::LevelId());
  onPurchaseSucc().Raise(product);
  OrkMgr::Event_UserAdd(UserAdd::total_iap_revenue, product.price);
  // Runs through the whole table without stopping at a match, because product 13 has two rows and
  // both must be raised.
  for (const auto& [purchaseId, row] : kProductMilestones) {
    if (purchaseId == product.purchaseId) OrkMgr::OnAttributionEvent(row);
  }
}

base::Signal<const std::string&>& BillingManager::paySuccessCallBack() {
  return engine::Service<BillingSignals>().paid;
}

base::Signal<const std::string&>& BillingManager::onClickPurchase() {
  return engine::Service<BillingSignals>().clicked;
}

base::Signal<const PurchaseData&>& BillingManager::onPurchaseSucc() {
  return engine::Service<BillingSignals>().reported;
}

}  // namespace ladle::core
