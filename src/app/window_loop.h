// The game in a window, on the machine's clock.
#pragma once

#include "app/options.h"

namespace ladle::app {

// Returns when the player has quit. Throws, with a line fit for the player, when the game cannot start.
void PlayInWindow(Options options);

}  // namespace ladle::app
