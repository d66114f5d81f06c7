// Merging eggs or pets of one quality into one of the next.
#pragma once

#include <utility>

#include "core/records/bean_equip.h"

namespace ladle::core {

// The egg that an egg of each quality up to Legendary merges into.
inline constexpr int kNextQualityEggIds[] = {1001, 1002, 1003, 1004};

// How many of its like a base egg or pet takes with it; 0 for anything else.
int MergeFuelCount(const EquipAttr& base);

// Whether `fuel` may go with `base`: another of the player's, of the same type and quality.
bool CanMergeWith(const EquipItem& base, const EquipItem& fuel);

// The level and the experience left that `exp` reaches at a quality, from level 0. It stops at the
// highest level, with nothing left.
std::pair<int, int> GetTargetLv(int exp, EquipQuality quality);

// What a merge yields: for an egg, the first egg of the next quality; for a pet, the same pet one quality
// up, levelled anew by all the experience of the base and the fuels, keeping the base's `totalExp` and
// slot.
EquipAttr MergeResult(const EquipAttr& base, const EquipItems& fuels);

// Merges one of the player's eggs or pets below Ultimate with exactly its number of like fuels. Worn fuels
// are taken off first. Saves once and raises `PetMerge`. Null, with nothing changed, otherwise.
EquipItem MergePets(const EquipItem& base, const EquipItems& fuels);

}  // namespace ladle::core
