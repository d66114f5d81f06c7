/*
 * Registers the medal row and stock card as plain templates and the two windows through
 * RegisterWindow. MerchantWindow::BuildCards creates the row and the card by exactly these names.
 */
#include "progression/merchant/register.h"

#include "progression/merchant/item_badges_ctr.h"
#include "progression/merchant/item_merchant_stock_ctr.h"
#include "progression/merchant/merchant_window.h"
#include "shell/windows/window_registry.h"

namespace ladle::progression {

void RegisterMerchant() {
  engine::Templates().Register<ItemBadgesCtr>("ItemBadgesCtr");
  engine::Templates().Register<ItemMerchantStockCtr>("ItemMerchantStockCtr");
  shell::RegisterWindow<MerchantWindow>("MerchantWindow");
  shell::RegisterWindow<FreeGreenGemWindow>("FreeGreenGemWindow");
}

}  // namespace ladle::progression
