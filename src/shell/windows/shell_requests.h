// The windows that the shell itself has or calls for.
#pragma once

namespace ladle::shell {

// Asks whether to leave the game.
struct QuitRequest {};

// Holds the player up until its opener closes it, or a purchase is cancelled.
struct WaittingRequest {};

}  // namespace ladle::shell
