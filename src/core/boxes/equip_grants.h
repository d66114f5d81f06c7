// Granting items for the reward cards. Each grant is credited and stored at once, then its card is shown
// by the window that `card` names; cards follow one another. A grant that names no
// item, or a quality with none, grants nothing, logs a warning and returns nothing.
#pragma once

#include "core/codes/equip_codes.h"
#include "core/records/bean_equip.h"
#include "core/records/equip_attr.h"

namespace ladle::core {

// Where a grant's card plays: the reward-card window, or the task window that claimed it.
enum class GrantCard {
  RewardCards,
  TaskWindow,
};

// A random wearable of the quality from the boxes' pool: at level 0, or with `atInitialLevel` at the
// row's own first level, which makes a blueprint of a row that starts at -1.
EquipItem GrantRandomEquip(EquipQuality quality, bool atInitialLevel,
                           GrantCard card = GrantCard::RewardCards);

// `count` copies of one row, eggs included.
EquipItems GrantEquip(int equipId, int count, bool atInitialLevel);

// An item made elsewhere, kept as it is.
EquipItem GrantEquipItem(const EquipAttr& item);

}  // namespace ladle::core
