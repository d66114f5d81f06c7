/*
 * Registers the HUD's classes under the names by which templates and windows are found.
 * RegisterHud adds the views and the window listed here, then has the bubbles, screens and debug
 * tools add their own. It has to run before anything looks these names up.
 */
#include "hud/register.h"

#include "engine/templates/templates.h"
#include "hud/bubbles/register.h"
#include "hud/debug/register.h"
#include "hud/guide/guide_arrow.h"
#include "hud/guide/guide_mgr.h"
#include "hud/main/ad_boost_button.h"
#include "hud/main/adventure_bar.h"
#include "hud/main/main_button_mgr.h"
#include "hud/main/res_view_ctr.h"
#include "hud/main/skill_button.h"
#include "hud/screens/register.h"
#include "hud/window_mgr/debug_bar.h"
#include "hud/window_mgr/shop_open_window.h"
#include "hud/window_mgr/ui_mgr.h"
#include "shell/windows/window_registry.h"

namespace ladle::hud {

void RegisterHud() {
  engine::TemplateLibrary& templates = engine::Templates();
  // The string is the lookup key, so it must stay the same as in the templates even if the class
  // is renamed.
  templates.Register<AdBoostButton>("AdBoostButton");
  templates.Register<AdventureBar>("AdventureBar");
  templates.Register<DebugBar>("DebugBar");
  templates.Register<GuideArrow>("GuideArrow");
  templates.Register<GuideMgr>("GuideMgr");
  templates.Register<MainButtonMgr>("MainButtonMgr");
  templates.Register<ResViewCtr>("ResViewCtr");
  templates.Register<SkillButton>("SkillButton");
  templates.Register<UiMgr>("UiMgr");
  // A window goes through the window registry, not the template library used above.
  shell::RegisterWindow<ShopOpenWindow>("ShopOpenWindow");

  RegisterBubbles();
  RegisterScreens();
  RegisterDebugTools();
}

}  // namespace ladle::hud
