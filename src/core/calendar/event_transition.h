// The steps into and out of an event's restaurant that several events share.
#pragma once

#include "engine/runtime/routine.h"

namespace ladle::core {

// Saves the game and asks for that event's transition scene, which leads in as well as out. While a
// transition runs, of any event or adventure, another is not started.
void StartEventTransition(int eventIndex);
void StartAdventureTransition(bool isSave);
bool IsTransitionRunning();
// The transition scene calls it as it goes, or when it could not be shown.
void EndTransition();

// Confetti, and a moment to enjoy it before the result is shown.
engine::Routine CelebrateEventWin();

}  // namespace ladle::core
