/*
 * Lets btCancel close the window, while btConfirm raises quitRequested and leaves the quitting to
 * its listeners.
 */
#include "progression/settings/quit_window.h"

#include "engine/runtime/app_events.h"

namespace ladle::progression {

void QuitWindow::Initialized() {
  OnClick("btCancel", &QuitWindow::CloseWindow);
  OnClick("btConfirm", [] { engine::Events().quitRequested.Raise(); });
}

}  // namespace ladle::progression
