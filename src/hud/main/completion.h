// What follows when a restaurant has been completed, in each mode but adventures.
#pragma once

#include "engine/runtime/routine.h"

namespace ladle::hud {

// After the very last restaurant, tells of endless mode, once.
void CheckEndlessTips();

// Reports a completed restaurant to the weekly event's tasks. Not while a window is open: then it gives
// false, and is to be asked again.
bool CheckEventTaskFinish();

bool IsSummerEventWon();
engine::Routine FinishSummerEvent();

}  // namespace ladle::hud
