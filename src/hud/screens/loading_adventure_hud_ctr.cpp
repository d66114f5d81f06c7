/*
 * Toggles adventure mode behind one of two panels, chosen by isEnter_. OnStart fades the panel in,
 * sends the Game scene away and fills the matching bar; FillEnded then stores the new mode, loads
 * the chapter and adds the Game scene again. OpenOnFloor waits for the floor and ends in Uncover,
 * on the way in by way of the door's "xiaoshi" clip, otherwise directly.
 */
#include "hud/screens/loading_adventure_hud_ctr.h"

#include "core/calendar/adventure_mgr.h"
#include "core/calendar/event_transition.h"
#include "core/notify/change_notify.h"
#include "engine/draw/image.h"
#include "engine/draw/rig.h"
#include "engine/templates/scenes.h"
#include "engine/tween/motions.h"
#include "engine/view/groups.h"
#include "hud/screens/floor_wait.h"
#include "hud/screens/moves.h"
#include "shell/audio/audio_mgr.h"
#include "shell/startup/load_scene.h"

namespace ladle::hud {
namespace {

using core::AdventureMgr;

constexpr float kEnterSeconds = 3;
constexpr float kExitSeconds = 1;
constexpr float kFadeSeconds = 0.2f;
constexpr float kUncoverDelaySeconds = 0.1f;

}  // namespace

void LoadingAdventureHUDCtr::OnStart() {
  // The move is to the opposite of the present mode. It is read once, before Panel() is first
  // used, because FillEnded overwrites the mode while Panel() must go on naming the same group.
  isEnter_ = !AdventureMgr::inAdventureEvent();
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::StopLogic);
  SetShown("canvasGroup", isEnter_);
  SetShown("canvasGroup2", !isEnter_);
  if (isEnter_) {
    auto& door = Find<engine::Rig>("doorAnimation");
    door.Play("chuxian", false);
    door.Queue("daiji", true);
    Keep(door.completed.Connect([this](const std::string& clip) {
      if (clip == "xiaoshi") Uncover();
    }));
  }

  for (const char* panel : {"canvasGroup", "canvasGroup2"}) Find<engine::CanvasGroup>(panel).SetAlpha(0);
  for (const char* bar : {"imgProgress", "imgProgress2"}) Find<engine::Image>(bar).SetFillAmount(0);
  engine::FadeTo(Panel(), 1, kFadeSeconds).OnComplete([] {
    shell::AudioMgr::StopMusic();
    shell::LoadScene::UnLoadSceneAsync(shell::SceneName::Game);
  });
  // The shorter fill, 1 second on the way out, still outlasts the fade of 0.2 seconds, so the old
  // floor is told to go before FillEnded adds the new one.
  engine::FillTo(Find<engine::Image>(isEnter_ ? "imgProgress" : "imgProgress2"), 1,
                 isEnter_ ? kEnterSeconds : kExitSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { FillEnded(); });
}

void LoadingAdventureHUDCtr::OnDestroy() { core::EndTransition(); }

engine::CanvasGroup& LoadingAdventureHUDCtr::Panel() const {
  return Find<engine::CanvasGroup>(isEnter_ ? "canvasGroup" : "canvasGroup2");
}

void LoadingAdventureHUDCtr::FillEnded() {
  AdventureMgr::inAdventureEvent() = isEnter_;
  LoadSavedChapter();
  shell::LoadScene::LoadSceneAdd(shell::SceneName::Game);
  StartRoutine(OpenOnFloor());
}

engine::Routine LoadingAdventureHUDCtr::OpenOnFloor() {
  co_await WaitForFloor();
  // A failed floor skips the door clip, so its message is uncovered sooner.
  if (isEnter_ && !HasFloorFailed()) {
    Find<engine::Rig>("doorAnimation").Play("xiaoshi", false);
  } else {
    Uncover();
  }
}

void LoadingAdventureHUDCtr::Uncover() {
  // Screen::Leave would fade the group on the root; here the panel that OnStart faded in is faded
  // out. The scene is gone about 0.3 seconds after the call: 0.1 of delay and 0.2 of fade.
  Invoke(kUncoverDelaySeconds, [this] {
    engine::FadeTo(Panel(), 0, kFadeSeconds).OnComplete([this] {
      SetActive(false);
      engine::Scenes().Unload(GetNode().Name());
    });
  });
}

}  // namespace ladle::hud
