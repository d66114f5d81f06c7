/*
 * Shows an adventure's progress and countdown, and settles how it ends. Machine notifications lead
 * to CheckProgress, while the start notification launches RunClock as a routine that rewrites the
 * time frame by frame. Both share isDecided_: whichever sets it first settles the run, and the
 * other then goes no further than updating its display.
 */
#include "hud/main/adventure_bar.h"

#include <cmath>

#include "base/log.h"
#include "core/calendar/adventure_mgr.h"
#include "core/notify/change_notify.h"
#include "core/utils/time_utils.h"
#include "engine/draw/image.h"
#include "engine/runtime/frame_time.h"
#include "hud/buttons/progress.h"

namespace ladle::hud {

void AdventureBar::OnCreate() {
  using core::ChangeNotify;
  if (!InMode(GameMode::Adventure)) return;
  SetShown("viewAdventureStateButton", true);
  Keep(ChangeNotify::Subscribe(core::ChangeNotifys::MachineMax, [this] { CheckProgress(); }));
  Keep(ChangeNotify::Subscribe(core::ChangeNotifys::StartAdventureTimer,
                               [this] { StartRoutine(RunClock()); }));
  CheckProgress();
}

void AdventureBar::CheckProgress() {
  const core::Progress progress = DataMgr::beanChapter().GetSceneProgress();
  Find<engine::Image>("iAdventureProgress").SetFillAmount(progress.fill);
  SetText("tAdventureProgress", progress.text);
  // The || stops at an incomplete restaurant, so the flag is set only once CanRenovate() holds.
  // After a win or a loss the exchange gives true and the finish is not started again.
  if (!CanRenovate() || std::exchange(isDecided_, true)) return;
  base::LogInfo("成功!!!!!!");
  StartRoutine(core::AdventureMgr::FinishEvent());
}

engine::Routine AdventureBar::RunClock() {
  core::AdventureMgr::SetStartAdventure();
  SetShown("iAdventureTimerBack", true);
  // The time shows from the start, also for a run decided before its first frame.
  for (double elapsed = 0;; elapsed += engine::Time().Delta()) {
    // With 60 seconds allowed and 0.4 gone, 59.6 are left and 60 is shown; at 1.0 gone it shows
    // 59.
    const base::TimeSpan left =
        core::AdventureMgr::SpAdventureChallengeTime() - base::TimeSpan::FromSeconds(elapsed);
    // A clock counts down whole seconds: the full time shows until its first second has gone.
    SetText("tAdventureTimer",
            core::Utils::GetFormatTime(base::TimeSpan::FromSeconds(std::ceil(left.TotalSeconds()))));
    // Tested ahead of the timeout, so a win already recorded cannot turn into a loss in the same
    // pass.
    if (isDecided_) co_return;
    if (left.TotalSeconds() <= 0) {
      isDecided_ = true;
      base::LogInfo("失败!!!!!!");
      core::AdventureMgr::LoseEvent();
      co_return;
    }
    co_await engine::EndOfFrame();
  }
}

}  // namespace ladle::hud
