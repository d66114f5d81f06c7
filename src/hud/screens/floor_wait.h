// How the transition screens wait for the floor that they have asked for.
#pragma once

#include "engine/runtime/routine.h"

namespace ladle::hud {

// Until the new floor's map stands, and then three ends of frame more; or until the floor has failed, which
// shows its own message.
engine::Routine WaitForFloor();
bool HasFloorFailed();

}  // namespace ladle::hud
