/*
 * Swaps the Game and Home scenes behind a bar that runs on frames and not on the progress of the
 * load. OnStart mutes the sound and starts the swap, StartLoading counts and speeds time up, and
 * Finish puts sound and time back before the screen leaves.
 */
#include "hud/screens/loading_home_ctr.h"

#include "engine/runtime/frame_time.h"
#include "floor/map/map_mgr.h"
#include "hud/screens/moves.h"
#include "shell/audio/audio_mgr.h"
#include "shell/startup/load_scene.h"

namespace ladle::hud {
namespace {

constexpr int kHomeLinger = 60;
// Time races behind the screen, so that the scene is already lively when it is uncovered.
constexpr int kHurryFrom = 30;
constexpr float kHurryScale = 30;
constexpr float kWarmUpSeconds = 3;

}  // namespace

void LoadingHomeCtr::OnStart() {
  using shell::LoadScene;
  using shell::SceneName;
  shell::AudioMgr::SetMute(true);
  ShowProgress(0);
  SetBackgroundSize();

  // The scene that is loaded now decides the direction. Only the way to the floor needs the
  // chapter, and it must be read before the Game scene is added.
  const bool inGame = engine::Scenes().Find(ToString(SceneName::Game)) != nullptr;
  if (!inGame) LoadSavedChapter();
  LoadScene::UnLoadSceneAsync(inGame ? SceneName::Game : SceneName::Home);
  LoadScene::LoadSceneAdd(inGame ? SceneName::Home : SceneName::Game);
  StartRoutine(StartLoading());
}

engine::Routine LoadingHomeCtr::StartLoading() {
  co_await engine::NextFrame();
  for (int percent = 1; percent <= kFullProgress; ++percent) {
    ShowProgress(percent);
    // With a chance of 60, about 60 of the 100 steps wait for a frame; the others pass within the
    // same one.
    if (Lingers(kHomeLinger)) co_await engine::NextFrame();
    if (percent == kHurryFrom) engine::Time().SetScale(kHurryScale);
  }
  co_await engine::Seconds(kWarmUpSeconds);
  Finish();
}

void LoadingHomeCtr::Finish() {
  shell::AudioMgr::SetMute(false);
  engine::Time().SetScale(1);
  // There may be no map, in which case there are no pets to put back.
  if (const auto map = floor::MapMgr::Instance()) map->Pets().ResetPetPos();
  Leave();
}

}  // namespace ladle::hud
