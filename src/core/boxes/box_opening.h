// Opening boxes. Each opener takes its box, rolls it, credits the loot and stores all of it in the same
// frame, so a crash keeps either all of it or none; then the box waits in `BoxQueue` for the box window.
// Without a box window nothing is taken and these return false.
#pragma once

#include <optional>

#include "core/boxes/box_loot.h"
#include "core/records/bean_equip.h"
#include "core/requests/box_requests.h"

namespace ladle::core {

// Where the box comes from: the player's stock, or a reward that opens it at once.
enum class BoxFrom {
  Stock,
  AtOnce,
};

// A box window answers, and the table has the kind for the current pet-unlock state.
bool CanOpenBox(BoxType box);

// False, with nothing changed, for a kind that the table lacks or, from the stock, a kind not held. A plain
// box opened while others wait to be revealed rolls with what the last of them left of its random state.
bool OpenBox(BoxType box, BoxFrom from, BoxRandomState randomState = BoxRandomState::Plain);

// Takes the first held box in the opening order (club, events 0 to 3, summer, pet, big, small) and opens
// it; false when none is held.
bool OpenNextHeldBox(BoxRandomState randomState = BoxRandomState::Plain);

// The next box for the box window: a queued one first, else the next held one, rolled with what the last
// box left of its random state.
std::optional<OpenedBox> NextBoxToReveal();

// Everything that opening all boxes brought.
struct AllBoxesLoot {
  EquipItems items;  // in the order of the roll
  int petFood = 0;
  int oxygen = 0;
  int boxes = 0;
};

// Opens every held box in the opening order, with no tutorial item and no random state, zeroes every
// count and stores it all at once. Raises `OpenBox` and `BoxChange`, even with no box held.
AllBoxesLoot OpenAllBoxes();

}  // namespace ladle::core
