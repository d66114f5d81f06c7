#include "hud/register.h"

#include "engine/templates/templates.h"
#include "hud/bubbles/register.h"
#include "hud/debug/register.h"
#include "hud/screens/register.h"
#include "hud/window_mgr/ui_mgr.h"

namespace ladle::hud {

void RegisterHud() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<UiMgr>("UiMgr");
  RegisterBubbles();
  RegisterScreens();
  RegisterDebugTools();
}

}  // namespace ladle::hud
