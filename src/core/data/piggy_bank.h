// The jar of gems that fills as upgrade tasks are bought.
#pragma once

#include "core/data/feature_state.h"

namespace ladle::core {

bool IsPiggyBankCollecting();
// The gems that it holds at its present level.
int PiggyBankCapacity();
bool IsPiggyBankFull();

// Adds one task's gems, as far as they fit.
void AddPiggyBankVal();

}  // namespace ladle::core
