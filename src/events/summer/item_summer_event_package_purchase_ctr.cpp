/*
 * Lets the base row fill itself, then writes the other currencies' counts by position, so a first
 * count of 3 puts "x3" in tOtherItems0; without shop data it stops after the base part.
 */
#include "events/summer/item_summer_event_package_purchase_ctr.h"

#include "base/format.h"
#include "core/billing/purchase_reward.h"

namespace ladle::events {

void ItemSummerEventPackagePurchaseCtr::SetData() {
  ItemPackagePurchaseCtr::SetData();
  const core::GameDatas::Shop* shop = ShopData();
  if (!shop) return;
  const std::vector<core::PurchaseEntry> others = core::PurchaseEntries(shop->OtherCurrency);
  for (std::size_t i = 0; i < others.size(); ++i)
    SetIfThere(base::Format("tOtherItems{0}", i), base::Format("x{0}", others[i].count));
}

}  // namespace ladle::events
