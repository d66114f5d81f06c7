/*
 * Moves the player on to the next restaurant while a bar fills at one percent a frame, which makes
 * at least 100 frames whatever the load takes.
 */
#include "hud/screens/renovating_hud_ctr.h"

#include "engine/draw/image.h"
#include "hud/screens/moves.h"
#include "shell/audio/audio_mgr.h"
#include "shell/startup/load_scene.h"

namespace ladle::hud {
namespace {

constexpr int kMoveOnAt = 55;

}  // namespace

void RenovatingHudCtr::OnStart() {
  CoverFloor([this] { StartRoutine(StartLoading()); });
}

engine::Routine RenovatingHudCtr::StartLoading() {
  auto& imgProgress = Find<engine::Image>("imgProgress");
  for (int percent = 1; percent <= kFullProgress; ++percent) {
    co_await engine::NextFrame();
    imgProgress.SetFillAmount(static_cast<float>(percent) / kFullProgress);
    if (percent != kMoveOnAt) continue;
    // The new place and its tables must be there before the Game scene that is built from them.
    MoveToNextScene();
    shell::LoadScene::LoadSceneAdd(shell::SceneName::Game);
  }
  shell::AudioMgr::SetMute(false);
  Leave();
}

}  // namespace ladle::hud
