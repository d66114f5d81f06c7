// Makes the debug tools known, and has the console appear once the native layer turns debugging on.
#pragma once

namespace ladle::hud {

void RegisterDebugTools();

}  // namespace ladle::hud
