// The dish boost of the restaurant being played: a chosen dish is ordered far more often for a while, and a
// cool-down follows, which a rewarded ad may skip a few times a day.
#pragma once

#include <string>

#include "base/time_span.h"

namespace ladle::progression {

enum class DishBoostState { NoDish, DishChosen, Boost, CoolDown };

DishBoostState CurrentDishBoostState();

// Each checks again and does nothing where the state does not allow it.
// A dish of a machine that has been bought, while neither the boost nor its cool-down runs.
bool ChooseBoostDish(int group);
bool StartDishBoost();
// Ends the boost at once, and starts the cool-down from now.
bool StopDishBoost();
// For the reward of an ad: the cool-down ends, using up one of today's skips.
bool SkipDishCoolDown();

// A countdown as the panel shows it: "09m59s", "25s", "00s". The minutes are all of them, hours included.
std::string DishTimeText(base::TimeSpan left);

}  // namespace ladle::progression
