// Giving equipment to the club. What is given and its worth are taken when the player donates; the items go
// exactly when the service has taken the donation, and nothing else can be given meanwhile. The donation is
// noted in the save before it is sent, so that a game that dies before the answer settles it at its next
// start from the season's total that the service holds.
#pragma once

#include <cstdint>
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

// With the player's total for the season `flag` as the service holds it: a donation noted and never answered
// is taken if the total has reached what it sent, and its items go; otherwise they stay. Nothing while a
// donation is on its way.
void SettleDonation(int flag, std::int64_t serviceTotal);

}  // namespace ladle::clubs
