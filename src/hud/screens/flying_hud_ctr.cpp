#include "hud/screens/flying_hud_ctr.h"

#include "engine/draw/rig.h"
#include "hud/screens/moves.h"
#include "shell/startup/load_scene.h"

namespace ladle::hud {
namespace {

// The route is laid over the plane's own clip, which keeps its propeller turning.
constexpr int kRouteTrack = 1;
constexpr float kLandedSeconds = 0.1f;
constexpr float kFlightFadeSeconds = 0.2f;

}  // namespace

// The city labels read the outcome when they start.
void FlyingHudCtr::OnCreate() { TakeOff(); }

void FlyingHudCtr::OnStart() {
  CoverFloor();
  auto& flight = Find<engine::Rig>("flight");
  flight.Play("fly", false, kRouteTrack);
  Keep(flight.eventReached.Connect([this](const std::string& event) {
    if (event == "AnimationFinish") AnimationFinish();
  }));
}

void FlyingHudCtr::AnimationFinish() {
  Land();
  shell::LoadScene::LoadSceneAdd(shell::SceneName::Game);
  Invoke(kLandedSeconds, [this] { Leave(kFlightFadeSeconds); });
}

}  // namespace ladle::hud
