// Giving equipment to the club. What is given and its worth are taken when the player donates; the items go
// exactly when the service has taken the donation, and nothing else can be given meanwhile.
#pragma once

#include <functional>

#include "core/records/bean_equip.h"

namespace ladle::clubs {

// What an item adds to the club: its quality's worth as a blueprint, an egg or an item, plus what it
// absorbed.
int ClubExpOf(const core::EquipAttr& item);
int ClubExpOf(const core::EquipItems& items);

// Whether a donation is on its way, during which the selection stands still.
bool IsDonating();
// Nothing is sent for no items, worn ones, or while the season's total is unknown; then `done` is not called.
void DonateItems(core::EquipItems items, std::function<void(bool)> done);

}  // namespace ladle::clubs
