// A restaurant's upgrade tasks: one-off purchases, paid in its gold, that change it for good.
// A task is named by its group in the current chapter's table.
#pragma once

#include <optional>
#include <vector>

#include "core/numbers/long3.h"

namespace ladle::progression {

// With the equipment's discounts and the game mode's coefficient.
core::Long3 UpgradeTaskPrice(int group);

// Whether it is still for sale, and the gold covers it.
bool CanBuyUpgradeTask(int group);
std::optional<int> FirstAffordableUpgradeTask();

// The first thirty that have not been bought, in the table's order.
std::vector<int> OfferedUpgradeTasks();

// Pays for the task and applies it. False, and nothing changes, when it cannot be bought.
bool BuyUpgradeTask(int group);

// In the first restaurant, until the player has bought a task there.
bool IsUpgradeTutorialDue();

}  // namespace ladle::progression
