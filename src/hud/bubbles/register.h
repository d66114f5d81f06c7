// Makes the machine bubbles known to templates.
#pragma once

namespace ladle::hud {

void RegisterBubbles();

}  // namespace ladle::hud
