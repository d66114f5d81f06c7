/*
 * Keeps a product's shown price and works out the price before discount, first from the list price
 * and again whenever SetLocationPrice brings another.
 */
#include "core/billing/purchase_data.h"

#include <utility>

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/tables/data_shop.h"

namespace ladle::core {

PurchaseData::PurchaseData(int groupId, std::string productId, std::string label, double dollars)
    : purchaseId(groupId), sku(std::move(productId)), name(std::move(label)), price(dollars) {
  SetLocationPrice(base::Format("${0}", price), base::Decimal(price), "USD");
}

void PurchaseData::SetLocationPrice(std::string displayPrice, base::Decimal locPrice, std::string code) {
  // Divides by the share that is paid: 4.99 at a discount of 20 gives 4.99 / 0.8 = 6.2375, rounded
  // to 6.24. A missing row counts as no discount, and a discount of 100 or more leaves the price
  // undivided, which avoids dividing by zero.
  const GameDatas::Shop* row = DataMgr::dataShop().GetShop(purchaseId);
  const base::Decimal sharePaid = 1 - base::Decimal(row ? row->Discount : 0.0) / 100;
  originalPrice_ = (sharePaid > 0 ? locPrice / sharePaid : locPrice).Round(2);
  displayPrice_ = std::move(displayPrice);
  priceCode_ = std::move(code);
}

std::string PurchaseData::locationDisplayOriginalPrice() const {
  return priceCode_ + originalPrice_.ToString();
}

}  // namespace ladle::core
