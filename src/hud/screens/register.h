// Makes the loading and transition screens, and the download window, known to the templates.
#pragma once

namespace ladle::hud {

void RegisterScreens();

}  // namespace ladle::hud
