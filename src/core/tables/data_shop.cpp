/*
 * Loads the products once, keyed by purchase id. The getters here require a row; GetShop gives
 * null without one.
 */
#include "core/tables/data_shop.h"

#include "core/tables/table_loader.h"

namespace ladle::core {

DataShop::DataShop() : shops_(LoadDatas<GameDatas::Shop>(), &GameDatas::Shop::Group) {}

int DataShop::ShopItemType(int purchaseId) const { return Required(GetShop(purchaseId)).Type; }

int DataShop::GetProfitBoostTime(int purchaseId) const {
  return Required(GetShop(purchaseId)).ProfitBoostTime;
}

}  // namespace ladle::core
