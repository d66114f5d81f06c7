// Levelling an item by feeding it others of its kind.
#pragma once

#include "core/records/bean_equip.h"

namespace ladle::core {

// What an item adds when it is fed to another: its base experience and all that was fed into it; a
// blueprint only the base experience of a blueprint.
int EquipWorth(const EquipAttr& item);

// Whether `food` may be fed to `target`: another of the player's items of the same kind, not worn.
bool CanFeed(const EquipItem& target, const EquipItem& food);

// What feeding `food` to `target` would do, and what the food is worth together.
struct FeedPreview {
  EquipUpgradePreview upgrade;
  int worth = 0;
};
FeedPreview PreviewFeeding(const EquipAttr& target, const EquipItems& food);

// Feeds the food to one of the player's items below the highest level: it gains the levels (what runs
// past the highest is lost, but counted in `totalExp`), the food leaves the inventory and counts for the
// tasks of consumed items. Saves once. False, with nothing changed, if any of it may not be fed.
bool FeedEquip(const EquipItem& target, const EquipItems& food);

}  // namespace ladle::core
