/*
 * Binds the names used in templates to the classes that are built for them; RegisterScreens must
 * have run before a template with one of these names is built.
 */
#include "hud/screens/register.h"

#include "hud/screens/download_window.h"
#include "hud/screens/flying_hud_ctr.h"
#include "hud/screens/game_event_hud_ctr.h"
#include "hud/screens/loading_adventure_hud_ctr.h"
#include "hud/screens/loading_home_ctr.h"
#include "hud/screens/loading_hud_control.h"
#include "hud/screens/need_downloading_panel_ctr.h"
#include "hud/screens/reloading_hud_ctr.h"
#include "hud/screens/renovating_hud_ctr.h"
#include "shell/windows/window_registry.h"

namespace ladle::hud {

void RegisterScreens() {
  engine::TemplateLibrary& templates = engine::Templates();
  // The string is the key, not the class name, so a renamed class can keep its string and the
  // templates stay valid.
  templates.Register<LoadingHUDControl>("LoadingHUDControl");
  templates.Register<ReloadingHudCtr>("ReloadingHudCtr");
  templates.Register<RenovatingHudCtr>("RenovatingHudCtr");
  templates.Register<FlyingHudCtr>("FlyingHudCtr");
  templates.Register<LoadingHomeCtr>("LoadingHomeCtr");
  templates.Register<GameEventHudCtr>("GameEventHudCtr");
  templates.Register<LoadingAdventureHUDCtr>("LoadingAdventureHUDCtr");

  // These are parts and not screens: the loading screens look up the panel, and the panel looks up
  // its DownloadViews.
  templates.Register<DownloadViews>("DownloadViews");
  templates.Register<NeedDownloadingPanelCtr>("NeedDownloadingPanelCtr");
  shell::RegisterWindow<DownloadWindow>("DownloadWindow");
}

}  // namespace ladle::hud
