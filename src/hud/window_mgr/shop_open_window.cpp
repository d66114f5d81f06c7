/*
 * Shows the name, icon and last dish of the current restaurant and leaves by one path, shared by
 * the button and the back key. That path opens the restaurant through OpenShop, celebrates, and
 * closes the window last.
 */
#include "hud/window_mgr/shop_open_window.h"

#include <vector>

#include "core/data/data_mgr.h"
#include "core/requests/event_requests.h"
#include "core/settings/city_menu_icons.h"
#include "core/tables/data_scenes.h"
#include "hud/window_mgr/shop_opening.h"
#include "shell/audio/audio_mgr.h"
#include "shell/texts/text.h"
#include "shell/windows/back_key.h"

namespace ladle::hud {

void ShopOpenWindow::OnShowSetData(const ShopOpenRequest& /*request*/) {
  // Back does what the button does, so it can't dismiss the window with the restaurant still
  // closed.
  shell::BackKey::AddOpenWindow(GetNode(), [this] { ClickOpenShop(); });
}

void ShopOpenWindow::RefreshHud() {
  const core::DataScenes& scenes = core::DataMgr::dataScenes();
  SetText("tSceneName", shell::Text(scenes.GetSceneName(core::DataMgr::SceneId())));
  SetSprite("iSceneIcon", scenes.GetSceneIconName(core::DataMgr::SceneId()));
  // A restaurant is named for its last dish.
  const std::vector<core::MenuIcon> menus = core::LoadCityMenuIcons(core::DataMgr::CityId()).menuIcons;
  const int scene = core::DataMgr::SceneId();
  // Guards both lookups below: back() on an empty list is undefined, so a scene without an entry
  // or icons hides the sign.
  const bool hasDish = scene >= 0 && scene < std::ssize(menus) && !menus[scene].icons.empty();
  SetShown("dishSign", hasDish);
  if (hasDish) SetSprite("iSceneDish", menus[scene].icons.back());
}

void ShopOpenWindow::ClickOpenShop() {
  OpenShop();
  core::Open(core::ConfettiRequest{});
  shell::AudioMgr::PlaySound(shell::SoundName::StoreOpen);
  CloseWindow();
}

}  // namespace ladle::hud
