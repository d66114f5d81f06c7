// Forging a blueprint into its item from the items that it needs.
#pragma once

#include <vector>

#include "core/records/bean_equip.h"

namespace ladle::core {

// One needed item of a blueprint, and the player's record that answers it, if any: a real item (not a
// blueprint) of that id, worn or not. Each record answers one need, taken in the order of arrival.
struct ForgeNeed {
  int id = 0;
  EquipItem owned;
};

// Its needs in the order that its row lists them; none for an item that is not forged.
std::vector<ForgeNeed> GetForgeNeeds(int equipId);

// Whether the player holds all that a blueprint of this id needs. False for an item with no needs.
bool CanForge(int equipId);

// Forges one of the player's blueprints: the needed items, taken off first where worn, leave the inventory
// and the blueprint becomes its item at level 1. Saves once. False, with nothing changed, otherwise.
bool ForgeEquip(const EquipItem& blueprint);

}  // namespace ladle::core
