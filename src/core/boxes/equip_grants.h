// Granting items for the reward cards. Each grant is credited and stored at once, then its card is asked
// for: of the card window (`GetEquipRequest`) or of the task window (`ShowGetEquipRequest`); cards follow
// one another. A grant that names no
// item, or a quality with none, grants nothing, logs a warning and returns nothing.
#pragma once

#include "core/codes/equip_codes.h"
#include "core/records/bean_equip.h"
#include "core/records/equip_attr.h"

namespace ladle::core {

// Which window plays the card of a grant.
enum class EquipCard {
  Window,
  TaskWindow,
};

// A random wearable of the quality from the boxes' pool: at level 0, or with `atInitialLevel` at the
// row's own first level, which makes a blueprint of a row that starts at -1.
EquipItem GrantRandomEquip(EquipQuality quality, bool atInitialLevel, EquipCard card = EquipCard::Window);

// `count` copies of one row. The card names the count when there are several.
EquipItems GrantEquip(int equipId, int count, bool atInitialLevel, EquipCard card = EquipCard::Window);

// `count` eggs of one egg row, at level 0. Their card names the count, "x1" too.
EquipItems GrantEggs(int eggId, int count, EquipCard card = EquipCard::Window);

// An item made elsewhere, kept as it is.
EquipItem GrantEquipItem(const EquipAttr& item, EquipCard card = EquipCard::Window);

}  // namespace ladle::core
