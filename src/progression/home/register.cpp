/*
 * Ties each home component's class to the name under which the shared template library creates it,
 * so a name changed here has to change in the templates that use it too.
 */
#include "progression/home/register.h"

#include "engine/templates/templates.h"
#include "progression/home/adorns.h"
#include "progression/home/home_mgr.h"
#include "progression/home/home_scene.h"

namespace ladle::progression {

void RegisterHome() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<HomeScene>("HomeScene");
  templates.Register<HomeMgr>("HomeMgr");
  templates.Register<AdornMgr>("AdornMgr");
  templates.Register<AdornCtr>("AdornCtr");
  templates.Register<SelectAdornTypeCtr>("SelectAdornTypeCtr");
  templates.Register<ItemSelectAdornCtr>("ItemSelectAdornCtr");
}

}  // namespace ladle::progression
