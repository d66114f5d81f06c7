/*
 * Rolls the dice for percentages, with one rule for general chances and another for pets.
 */
#include "floor/rules/chance.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "engine/runtime/runtime.h"

namespace ladle::floor {

// Chance needs a percentage above the roll, so a roll of exactly 100 would let a certain event
// fail. The cap is the largest float below 100.
float RollPercent() { return std::min(engine::Rng().Value() * kPercent, std::nextafter(kPercent, 0.0f)); }

bool PetChance(int percent) { return percent != 0 && percent >= engine::Rng().Range(0, 100); }

}  // namespace ladle::floor
