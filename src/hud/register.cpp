#include "hud/register.h"

#include "engine/templates/templates.h"
#include "hud/window_mgr/ui_mgr.h"

namespace ladle::hud {

void RegisterHud() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<UiMgr>("UiMgr");
}

}  // namespace ladle::hud
