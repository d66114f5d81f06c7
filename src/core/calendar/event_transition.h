// The steps into and out of an event's restaurant that several events share.
#pragma once

#include "engine/runtime/routine.h"

namespace ladle::core {

// Saves the game and asks for that event's transition scene, which leads in as well as out.
void StartEventTransition(int eventIndex);

// Confetti, and a moment to enjoy it before the result is shown.
engine::Routine CelebrateEventWin();

}  // namespace ladle::core
