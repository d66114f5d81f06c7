// Percentages, and the rolls that are made against them.
#pragma once

namespace ladle::floor {

inline constexpr float kPercent = 100;

// A bonus of 25 percent is a factor of 1.25.
constexpr float FactorOf(float percent) { return 1 + percent / kPercent; }

// From 0 up to but not including 100, so that a chance of 0 never beats it and one of 100 always does.
float RollPercent();
inline bool Chance(float percent) { return percent > RollPercent(); }

// A pet's skill wins ties, so it comes true one percent more often than it says. A skill of 0 never does.
bool PetChance(int percent);

}  // namespace ladle::floor
