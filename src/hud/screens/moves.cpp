/*
 * Changes the saved place and then loads the chapter that belongs to it. A move to a city has two
 * halves, StepOffToNextCity and StepDownInNextCity, with PendingMove::Landing stored between them.
 * LoadSavedChapter first completes whatever move is still pending, so the steps must set
 * PendingMove to None before it is called, or the move would be made twice.
 */
#include "hud/screens/moves.h"

#include "base/log.h"
#include "core/analytics/ork_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/cloud/cloud_copy.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/data/pending_move.h"
#include "core/guide/guide_flags.h"
#include "core/records/endless_mgr.h"
#include "core/tables/table_loader.h"
#include "engine/runtime/app_events.h"
#include "engine/runtime/guard.h"

namespace ladle::hud {
namespace {

using core::DataMgr;
using core::EndlessMgr;

bool IsInEndless() { return EndlessMgr::InEndless.Get() == 1; }

void EnterEndless() {
  constexpr int kAllFinished = 1;
  constexpr int kEntered = 2;
  core::Flags().isFlyToEndless = true;
  // Only the value 1 starts a random city, and it is changed to 2 at once, so later entries
  // continue the endless game instead.
  if (core::guide::GuideEndlessRenovate.Get() != kAllFinished) return EndlessMgr::ContinueEndlessMode();
  core::guide::GuideEndlessRenovate.Set(kEntered);
  EndlessMgr::StartRandomCity();
}

void MoveToNextCity() {
  const int city = DataMgr::CurrCity() + 1;
  core::Flags().isShowNewCity = true;
  DataMgr::SetCurrCity(city);
  // Scenes count from 0 within each city: the move out of city 0 leads to city 1, scene 0.
  DataMgr::SetCurrScene(0);
  if (city == 1) core::OrkMgr::OnAttributionEvent(core::Attribution::Event_1_stage2_start_act);
  if (city == 2) core::OrkMgr::OnAttributionEvent(core::Attribution::Event_1_stage3_start_act);
}

// The new place of a move that was paid for; the move is then made.
void StepToNextScene() {
  switch (DataMgr::gameMode()) {
    case core::GameMode::Normal:
      DataMgr::SetCurrScene(DataMgr::CurrScene() + 1);
      break;
    case core::GameMode::Endless:
      EndlessMgr::NextScene();
      break;
    case core::GameMode::Event:
    case core::GameMode::Summer:
      core::GameEventMgr::EventScene.Set(core::GameEventMgr::EventScene.Get() + 1);
      break;
    // An adventure has no next scene to step to; only the pending move is cleared.
    case core::GameMode::Adventure:
      break;
  }
  core::SetPendingMove(core::PendingMove::None);
}

void StepOffToNextCity() {
  if (DataMgr::gameMode() == core::GameMode::Endless) {
    // The id is kept before the next city is drawn, so that it names the city being left.
    core::Flags().currEndlessCityId = EndlessMgr::EndlessCity.Get();
    EndlessMgr::NextRandomCity();
  } else if (DataMgr::gameMode() == core::GameMode::Normal && DataMgr::IsFinishAllScene()) {
    EnterEndless();
  }
  // From here only the landing is owed. After a restart in this state FinishPaidMove runs the
  // second half alone and does not draw another endless city.
  core::SetPendingMove(core::PendingMove::Landing);
}

void StepDownInNextCity() {
  // A flight into endless mode must not also advance the normal city. The flag has done its work
  // after this check and is cleared for the next flight.
  if (DataMgr::gameMode() == core::GameMode::Normal && !core::Flags().isFlyToEndless) MoveToNextCity();
  core::Flags().isFlyToEndless = false;
  core::SetPendingMove(core::PendingMove::None);
}

// A crash between paying for a move and storing its new place leaves it to the next start.
void FinishPaidMove() {
  switch (core::PendingMoveNow()) {
    case core::PendingMove::NextScene:
      return StepToNextScene();
    case core::PendingMove::NextCity:
      // A move that never took off needs both halves; no flight is shown for it.
      StepOffToNextCity();
      return StepDownInNextCity();
    case core::PendingMove::Landing:
      return StepDownInNextCity();
    case core::PendingMove::None:
      return;
  }
}

}  // namespace

void LoadSavedChapter() {
  FinishPaidMove();
  try {
    DataMgr::LoadEntity(DataMgr::CurrCity(), DataMgr::CurrScene());
  } catch (const core::TableError&) {
    // No screen can be shown without the restaurant's tables. The save is left as it was.
    engine::LogCurrentException();
    engine::Events().failed.Raise("a table of the restaurant is missing or damaged: see the log");
  }
}

void LeaveEndlessForNewCity() {
  if (!IsInEndless() || !DataMgr::IsNewCityUpdate()) return;
  EndlessMgr::EndlessStart.Set(1);
  core::Flags().isNewCityUpdate = true;
  EndlessMgr::BackToNormalCity();
  base::LogInfo("有新章节更新了!!!");
}

void MoveToNextScene() {
  StepToNextScene();
  // The step has already cleared the pending move, so FinishPaidMove finds None here. From scene 2
  // the player arrives in 3, not 4.
  LoadSavedChapter();
}

void TakeOff() { StepOffToNextCity(); }

void Land() {
  StepDownInNextCity();
  LoadSavedChapter();
}

bool RestoreCloudCopy(std::string_view json) {
  if (const auto copy = core::CloudCopy::Parse(json)) {
    // A copy that can be read returns before SaveGame below, so the local game is not saved after
    // it has been applied.
    copy->Apply();
    return true;
  }
  // The chapter is read anew, so what has been earned since the last save must be written first.
  DataMgr::SaveGame();
  LoadSavedChapter();
  return false;
}

}  // namespace ladle::hud
