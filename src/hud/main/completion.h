// What follows when a restaurant has been completed, in each mode but adventures.
#pragma once

#include "engine/runtime/routine.h"

namespace ladle::hud {

// After the very last restaurant, tells of endless mode, once.
void CheckEndlessTips();

// Reports a completed restaurant to the weekly event's tasks.
void CheckEventTaskFinish();

bool IsSummerEventWon();
engine::Routine FinishSummerEvent();

}  // namespace ladle::hud
