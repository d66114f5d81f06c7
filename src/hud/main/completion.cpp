/*
 * Holds the checks and follow-ups for a completed restaurant: the endless mode tip, the report to
 * the event's tasks and the end of the summer event. Callers choose the moment to ask.
 */
#include "hud/main/completion.h"

#include "base/log.h"
#include "core/calendar/game_event_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/requests/progression_requests.h"
#include "core/requests/requests.h"
#include "core/summer/summer_event_mgr.h"
#include "hud/buttons/progress.h"
#include "hud/window_mgr/ui_mgr.h"

namespace ladle::hud {

void CheckEndlessTips() {
  using core::guide::GuideEndlessRenovate;
  if (InMode(GameMode::Endless) || GuideEndlessRenovate.Get() != 0 || !DataMgr::IsFinishAllScene()) return;
  // Set before the window is asked for, so a repeated check finds it non-zero and stops.
  GuideEndlessRenovate.Set(1);
  core::Open(core::EndlessTipsRequest{core::EndlessTip::EndlessOpen});
}

bool CheckEventTaskFinish() {
  constexpr int kBeyondAnyTarget = 1000;
  // Nothing to report counts as settled. False is kept for a completed restaurant whose report has
  // to wait.
  if (!CanRenovate()) return true;
  if (UiMgr::CheckOpenWindow()) return false;
  core::GameEventMgr::UpdateEventTask(core::TaskType::Renovate, 0, kBeyondAnyTarget, /*isSave=*/true,
                                      /*isEqual=*/true);
  return true;
}

bool IsSummerEventWon() { return InMode(GameMode::Summer) && CanRenovate() && DataMgr::CanNextCity(); }

engine::Routine FinishSummerEvent() {
  base::LogInfo("夏日活动通关!!!!!!");
  return core::SummerEventMgr::FinishEvent();
}

}  // namespace ladle::hud
