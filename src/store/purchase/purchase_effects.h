// How a product looks and is named, and the icons that fly to their counters once the player has seen it.
#pragma once

#include <string>
#include <string_view>

#include "core/tables/rows/store_rows.h"

namespace ladle::store {

// The picture of a product, by its purchase id.
std::string ProductPicture(int purchaseId);

// The name under which the store lists a product, by its store id, in the player's language: "100 Gems".
// Empty for an id that the store does not sell.
std::string ProductName(std::string_view sku);

void PlayPurchaseFlies(const core::GameDatas::Shop& shop);

}  // namespace ladle::store
