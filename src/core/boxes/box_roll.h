// The loot roll: which qualities a box can bring, and drawing its items.
#pragma once

#include <span>
#include <vector>

#include "core/boxes/box_loot.h"
#include "core/requests/box_requests.h"

namespace ladle::core {

// The outcome of one draw: 0 to 5 a wearable of that quality, 6 to 11 an egg of quality 0 to 5, 12 pet
// food, and 100 the summer box's oxygen.
inline constexpr int kLootPetFood = 12;
inline constexpr int kLootOxygen = 100;

// Odds in percent by outcome: six wearable qualities, then, once the first pet is unlocked, six egg
// qualities and pet food. The free box reads those of its level.
std::vector<double> BoxOdds(BoxType box);

// The first outcome whose running sum exceeds `roll`; `previous` when none does, which is how odds short
// of 100 and a roll of exactly 100 come out.
int RollOutcome(std::span<const double> odds, double roll, int previous);

// How many items a box holds now. A summer box holds one fewer once its event is over.
int BoxItemCount(BoxType box);

struct RollOptions {
  // The tutorial's item and the random state apply to boxes opened in the box window only.
  bool isWindow = true;
  BoxRandomState randomState = BoxRandomState::Plain;
};

// Draws every item of one box and credits it in memory: wearables and eggs to the inventory, pet food
// and oxygen to their counts. Storing is the caller's. `options.randomState` is left as the next box
// should use it.
OpenedBox RollBox(BoxType box, RollOptions& options);

}  // namespace ladle::core
