/*
 * Replaces the running game by the cloud copy, or by the local save if the copy cannot be read.
 * OnStart settles the data first and only then lets StartLoading load the Game scene, so that the
 * scene starts on the new data.
 */
#include "hud/screens/reloading_hud_ctr.h"

#include <utility>

#include "core/data/feature_state.h"
#include "hud/screens/moves.h"
#include "hud/screens/need_downloading_panel_ctr.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/startup/load_scene.h"
#include "shell/texts/text.h"

namespace ladle::hud {
namespace {

constexpr int kReloadLinger = 80;
constexpr int kReloadSettleFrames = 3;

}  // namespace

void ReloadingHudCtr::OnStart() {
  ShowProgress(0);
  Find<NeedDownloadingPanelCtr>("needDownloadingPanelCtr").Init();
  SetBackgroundSize();
  SetData();
  StartRoutine(StartLoading());
}

void ReloadingHudCtr::SetData() {
  // The exchange empties the flag, so one copy is applied at most once. A refused copy has already
  // led to the local chapter being loaded; the player is only told.
  if (!RestoreCloudCopy(std::exchange(core::Flags().remoteData, {})))
    shell::TipsMgr::CreateTips(shell::Text("k_cloudCopyUnreadable"));
}

engine::Routine ReloadingHudCtr::StartLoading() {
  const auto async = shell::LoadScene::LoadSceneAsync(shell::SceneName::Game);
  async->AllowActivation(false);
  co_await engine::EndOfFrame();
  co_await CountUpTo(*async, kReloadLinger);

  co_await engine::NextFrame();
  if (const auto extra = shell::LoadScene::addSceneName()) shell::LoadScene::LoadSceneAdd(*extra);
  // The scene is let in after the whole count, and after the extra scene was asked for.
  async->AllowActivation(true);
  for (int frame = 0; frame < kReloadSettleFrames; ++frame) co_await engine::NextFrame();
  Leave();
}

}  // namespace ladle::hud
