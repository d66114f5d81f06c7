/*
 * Registers six view classes with the template library and three windows with the window registry.
 * Each string repeats its class's name, so a class renamed here needs its string, and whatever
 * refers to that string, considered too.
 */
#include "progression/big_map/register.h"

#include "progression/big_map/arrival_windows.h"
#include "progression/big_map/big_map_new_window.h"
#include "progression/big_map/bobbing.h"
#include "progression/big_map/city_views.h"
#include "progression/big_map/item_big_map_scene_ctr.h"
#include "progression/big_map/item_big_map_scene_new_ctr.h"
#include "shell/windows/window_registry.h"

namespace ladle::progression {

void RegisterBigMap() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<Bobbing>("Bobbing");
  templates.Register<CityIsland>("CityIsland");
  templates.Register<ItemBigMapCityCtr>("ItemBigMapCityCtr");
  templates.Register<ItemBigMapSceneCtr>("ItemBigMapSceneCtr");
  templates.Register<ItemBigMapSceneNewCtr>("ItemBigMapSceneNewCtr");
  templates.Register<ItemFlyingCityCtr>("ItemFlyingCityCtr");

  shell::RegisterWindow<BigMapNewWindow>("BigMapNewWindow");
  shell::RegisterWindow<NewCityWindow>("NewCityWindow");
  // The function supplies a request carrying the EndlessOpen tip; the two windows above are
  // registered without one.
  shell::RegisterWindow<EndlessTipsWindow>(
      "EndlessTipsWindow", [] { return core::EndlessTipsRequest{core::EndlessTip::EndlessOpen}; });
}

}  // namespace ladle::progression
