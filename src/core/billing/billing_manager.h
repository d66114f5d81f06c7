// The catalogue of products that are sold for real money, and the road from a tap to the store and back.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "core/billing/purchase_data.h"
#include "engine/prefs/pref.h"

namespace ladle::core {

class BillingManager {
 public:
  // 1 once any purchase has succeeded.
  static inline const engine::IntPref IsPurchaseUser{"IsPurchaseUser", 0};

  // Every product's id in the store.
  static std::vector<std::string> ProductIds();
  // The catalogue is made at its first use, which needs the shop table.
  static std::span<PurchaseData> InAppSkus();
  // Null for a product that is not in the catalogue.
  static PurchaseData* Find(std::string_view sku);
  static PurchaseData* FindById(int purchaseId);

  // Starts a purchase. If it is paid, `paySuccessCallBack` follows; if not, `CancelPurchase` on the bus.
  static void OnPay(const std::string& sku);
  // Hands a paid product to the live rows that sell it, of which the first to take it delivers it; with none,
  // it waits for the repair window.
  static void SuccessCallBack(const std::string& sku);
  // True once for the product that is being handed out, for the row that delivers it.
  static bool TakeDelivery(const std::string& sku);
  // Reports a paid purchase to analytics.
  static void EventPurchase(const PurchaseData& product, const std::string& purchaseType, double dollar);

  // Raised with the paid product's id. Whoever sells that product delivers it.
  static base::Signal<const std::string&>& paySuccessCallBack();
  // For the analytics of the windows that sell: a product was sent to the store; its purchase was reported.
  static base::Signal<const std::string&>& onClickPurchase();
  static base::Signal<const PurchaseData&>& onPurchaseSucc();
};

}  // namespace ladle::core
