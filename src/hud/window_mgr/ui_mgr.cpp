#include "hud/window_mgr/ui_mgr.h"

#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "shell/windows/window_registry.h"

namespace ladle::hud {

void UiMgr::OnStart() {
  for (const shell::RegisteredWindow& window : shell::RegisteredWindows()) {
    engine::Instantiate(window.name, Find("Windows"), true);
  }
}

}  // namespace ladle::hud
