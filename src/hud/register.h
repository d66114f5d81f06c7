// Makes the HUD, its windows and the screens between scenes known to templates.
#pragma once

namespace ladle::hud {

void RegisterHud();

}  // namespace ladle::hud
