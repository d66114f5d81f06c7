// One product that is sold for real money. What it grants is in the shop table, under its purchase id.
#pragma once

#include <string>

#include "base/decimal.h"

namespace ladle::core {

class PurchaseData {
 public:
  // Shows the list price until the store reports its own.
  PurchaseData(int groupId, std::string productId, std::string label, double dollars);

  void SetLocationPrice(std::string displayPrice, base::Decimal locPrice, std::string code);
  const std::string& locationDisplayPrice() const { return displayPrice_; }
  // The price before the shop table's discount, after its currency code: "USD6.24".
  std::string locationDisplayOriginalPrice() const;

  const int purchaseId;
  const std::string sku;
  // The name that analytics knows it by.
  const std::string name;
  // The list price in US dollars.
  const double price;

 private:
  std::string displayPrice_;
  base::Decimal originalPrice_;
  std::string priceCode_;
};

}  // namespace ladle::core
