/*
 * Ties five component types to the strings by which templates ask for them, so it has to run
 * before a template that uses one is built.
 */
#include "hud/bubbles/register.h"

#include "engine/templates/templates.h"
#include "hud/bubbles/view_mgr.h"

namespace ladle::hud {

void RegisterBubbles() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<MachineUnlockCtr>("MachineUnlockCtr");
  templates.Register<MachineUpgradeCtr>("MachineUpgradeCtr");
  templates.Register<StarProgressState>("StarProgressState");
  templates.Register<ViewCtr>("ViewCtr");
  templates.Register<ViewMgr>("ViewMgr");
}

}  // namespace ladle::hud
