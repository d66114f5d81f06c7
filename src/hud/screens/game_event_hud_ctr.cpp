/*
 * Runs the cover as a chain of callbacks. OnStart fixes the direction in isEnter_ and starts the
 * fade that takes the old floor away together with the bar. When the bar is full, FillEnded stores
 * the event flag, loads the chapter and adds the Game scene, and OpenOnFloor waits for the floor.
 * The screen then leaves through DoorCompleted after the last clip, or straight from OpenOnFloor
 * if the floor has failed.
 */
#include "hud/screens/game_event_hud_ctr.h"

#include <fmt/core.h>

#include "core/calendar/event_transition.h"
#include "core/calendar/game_event_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/summer/summer_event_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/rig.h"
#include "engine/tween/motions.h"
#include "hud/screens/floor_wait.h"
#include "hud/screens/moves.h"
#include "shell/audio/audio_mgr.h"
#include "shell/startup/load_scene.h"
#include "shell/texts/text.h"
#include "shell/widgets/ui_utils.h"

namespace ladle::hud {
namespace {

using core::GameEventMgr;

// The year of the event of the future.
constexpr int kFutureYear = 2608;
constexpr float kTravelSeconds = 1.2f;
constexpr float kTravelShownSeconds = 1;
constexpr float kOpenDelaySeconds = 0.1f;
constexpr float kOpenFadeSeconds = 0.2f;

}  // namespace

void GameEventHudCtr::Load(const engine::Attributes& attributes) {
  fillSeconds_ = attributes.Float("fillSeconds", fillSeconds_);
  intro_ = attributes.Bool("intro", intro_);
  last_ = attributes.Text("last", last_);
  isSummer_ = attributes.Bool("summer", isSummer_);
}

void GameEventHudCtr::OnStart() {
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::StopLogic);
  // Fixed here because FillEnded changes the flag later. The weekly event is toggled, so InEvent
  // being true means the way out; the summer event takes its direction from enterState.
  isEnter_ = isSummer_ ? core::SummerEventMgr::enterState() : !GameEventMgr::InEvent.Get();

  auto& door = Find<engine::Rig>("doorAnimation");
  if (intro_) {
    door.Play("chuxian", false);
    door.Queue("daiji", true);
  } else {
    door.Play("daiji", true);
  }
  Keep(door.completed.Connect([this](const std::string& clip) { DoorCompleted(clip); }));

  StartTravelCounter();
  auto& progress = Find<engine::Image>("imgProgress");
  progress.SetFillAmount(0);
  // The fade and the fill start together, and the old floor is told to go only after the fade of
  // 0.2 seconds. fillSeconds must stay above that, so that FillEnded adds the new Game scene after
  // the old one was sent away; the default is 2.
  CoverFloor([this] { CountTravel(); });
  engine::FillTo(progress, 1, fillSeconds_).SetEase(engine::Ease::Linear).OnComplete([this] { FillEnded(); });
}

void GameEventHudCtr::OnDestroy() { core::EndTransition(); }

void GameEventHudCtr::StartTravelCounter() {
  if (!GetNode().TryFind("tInfo")) return;
  travelPrefix_ = shell::Text("k_travelTimeInfo", "");
  const int year = GameEventMgr::InEvent.Get() ? kFutureYear : core::NativeBridge::Now().Year();
  SetText("tInfo", fmt::format("{}{}", travelPrefix_, year));
}

void GameEventHudCtr::CountTravel() {
  if (!GetNode().TryFind("tInfo")) return;
  const int now = core::NativeBridge::Now().Year();
  // On the way out the label runs from 2608 down to the present year in 1.2 seconds, stays for 1
  // more and is hidden.
  const int from = isEnter_ ? now : kFutureYear;
  const int to = isEnter_ ? kFutureYear : now;
  shell::Utils::DoValueChange(Find<engine::Label>("tInfo"), from, to, kTravelSeconds, travelPrefix_)
      .OnComplete([this] { Invoke(kTravelShownSeconds, [this] { SetShown("tInfo", false); }); });
}

void GameEventHudCtr::FillEnded() {
  if (isSummer_) {
    // Read again: the event may have ended on the way.
    core::SummerEventMgr::InSummerEvent.Set(core::SummerEventMgr::enterState());
    // In the summer week no themed event runs: this door also takes home one whose week ended in one.
    GameEventMgr::InEvent.Set(false);
  } else {
    GameEventMgr::InEvent.Set(isEnter_);
  }
  // The flag has to be stored before this, since the chapter is loaded for the mode now entered.
  LoadSavedChapter();
  shell::LoadScene::LoadSceneAdd(shell::SceneName::Game);
  StartRoutine(OpenOnFloor());
}

engine::Routine GameEventHudCtr::OpenOnFloor() {
  // A floor that failed shows its message, which the door must not hide.
  co_await WaitForFloor();
  if (HasFloorFailed()) {
    Leave(kOpenFadeSeconds);
    co_return;
  }
  shell::AudioMgr::PlaySound("EnterGameEvent1");
  Find<engine::Rig>("doorAnimation").Play(last_, false);
}

void GameEventHudCtr::DoorCompleted(const std::string& clip) {
  // The door's other clips arrive here too; only the end of last_ may close the screen.
  if (clip != last_) return;
  Invoke(kOpenDelaySeconds, [this] { Leave(kOpenFadeSeconds); });
}

}  // namespace ladle::hud
