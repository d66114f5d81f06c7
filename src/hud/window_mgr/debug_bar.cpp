/*
 * Wires the developer's buttons when the bar is created and settles then whether the skip button
 * shows. The HUD button keeps no flag of its own: it reads the main UI's alpha and flips it.
 */
#include "hud/window_mgr/debug_bar.h"

#include "core/data/data_mgr.h"
#include "core/requests/requests.h"
#include "core/requests/screen_requests.h"
#include "engine/scene/node.h"
#include "engine/view/groups.h"
#include "shell/startup/load_scene.h"

namespace ladle::hud {
namespace {

void Click_DebugNextScene() {
  shell::LoadScene::LoadSceneAdd(core::DataMgr::CanNextCity() ? shell::SceneName::Flying
                                                              : shell::SceneName::Renovate);
}

}  // namespace

void DebugBar::OnCreate() {
  OnClick("btDebug", [] { core::Open(core::DebugRequest{}); });
  OnClick("btHideUI", &DebugBar::Click_HideUI);
  OnClick("btNextScene", Click_DebugNextScene);
  SetShown("btNextScene", core::DataMgr::gameMode() == core::GameMode::Endless);
}

void DebugBar::Click_HideUI() {
  auto& mainUi = GetNode().Parent()->Find<engine::CanvasGroup>("cgMainUI");
  // Less than full alpha counts as hidden, so a HUD caught at 0.5 goes to 1 first.
  const bool show = mainUi.Alpha() < 1;
  mainUi.SetAlpha(show ? 1 : 0);
  core::Open(core::DebugConsoleRequest{show});
}

}  // namespace ladle::hud
