/*
 * Clears the shared handle first, then sends home each window directly under the fishing view.
 */
#include "shell/windows/fishing_view.h"

#include <utility>
#include <vector>

#include "shell/windows/window.h"

namespace ladle::shell {

void CloseFishingView() {
  const engine::Handle<engine::Node> view = std::exchange(engine::Service<FishingUi>().uiView, {});
  if (!view) return;
  // Listed beforehand, as a window that goes home leaves the children being counted.
  std::vector<engine::Handle<Window>> windows;
  for (int i = 0; i < view->ChildCount(); ++i) {
    if (auto* window = view->Child(i).Get<Window>()) windows.emplace_back(window);
  }
  for (const auto& window : windows) {
    if (window) window->ReturnHome();
  }
}

}  // namespace ladle::shell
