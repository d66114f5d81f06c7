// The store's products, by purchase id.
#pragma once

#include <vector>

#include "core/tables/keyed_rows.h"
#include "core/tables/rows/store_rows.h"

namespace ladle::core {

// The products that rules outside the store depend on.
inline constexpr int kDoubleProfitProduct = 6;
inline constexpr int kDailyPackProducts[] = {17, 18, 19};
inline constexpr int kBoost2XProduct = 101;
inline constexpr int kBoost5XProduct = 102;

class DataShop {
 public:
  DataShop();

  const std::vector<GameDatas::Shop>& shops() const { return shops_.All(); }
  const GameDatas::Shop* GetShop(int purchaseId) const { return shops_.Find(purchaseId); }
  int ShopItemType(int purchaseId) const;
  // The minutes that a profit-boost product lasts.
  int GetProfitBoostTime(int purchaseId) const;

 private:
  KeyedRows<GameDatas::Shop> shops_;
};

}  // namespace ladle::core
