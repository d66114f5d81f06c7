// Feeding eggs and pets with pet food, levelling pets and hatching eggs.
#pragma once

#include "core/records/bean_equip.h"

namespace ladle::core {

// One pet food into one of the player's eggs that is not yet ready to hatch. Saves the egg and the food.
bool FeedEgg(const EquipItem& egg);

// One pet food into one of the player's pets below the highest level whose level is not yet full. Saves
// the pet and the food.
bool FeedPet(const EquipItem& pet);

// A pet whose level is full goes up one, starting the next empty. Saves.
bool LevelUpPet(const EquipItem& pet);

// Hatches one of the player's eggs that is full: draws one of the pets of its quality, which joins the
// inventory as the egg leaves it (taken off first if worn). Saves once. Null, keeping the egg, where it is
// not full or no pet has its quality.
EquipItem HatchEgg(const EquipItem& egg);

// Whether the bar of an egg or of a pet's level is full.
bool IsEggFull(const EquipAttr& egg);
bool IsPetLevelFull(const EquipAttr& pet);
bool IsPetAtMaxLv(const EquipAttr& pet);

}  // namespace ladle::core
