// How a bought product looks, and the icons that fly to their counters once the player has seen it.
#pragma once

#include <string>

#include "core/tables/rows/store_rows.h"

namespace ladle::store {

// The picture of a product, by its purchase id.
std::string ProductPicture(int purchaseId);

void PlayPurchaseFlies(const core::GameDatas::Shop& shop);

}  // namespace ladle::store
