/*
 * Draws the badge over a limited-time worker and sends that worker home. In each frame the base
 * class asks its subclass about duty, hire and time left, and the subclasses answer from the
 * shared state of the helper or the special workers. Vanishing happens in Rest, which the worker's
 * own routine calls between jobs, so a dish in hand is not lost.
 */
#include "floor/staff/shift.h"

#include "core/requests/floor_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/staff/helper_mgr.h"
#include "core/staff/special_workers.h"
#include "engine/draw/image.h"
#include "floor/effects/floor_effects.h"
#include "floor/effects/taps.h"
#include "floor/map/map_mgr.h"

namespace ladle::floor {

using core::HelperMgr;
using core::SpecialWorkers;
using core::WorkerState;

void Shift::Bind() {
  goProgressBack_ = &Find("goProgressBack");
  iProgress_ = &Find<engine::Image>("iProgress");
  goMark_ = &Find("goMark");
  OnTap(*this, "btHire", [this] { ClickShowHire(); });
}

void Shift::Update() {
  // The bar over the head, half its size in world units. It gives way to a level pill that it would cover.
  constexpr Vec2 kBarHalfSize{0.5f, 0.12f};
  const bool isOnDuty = IsOnDuty();
  const Handle<MapMgr> map = MapMgr::Instance();
  // Without a map there is no pill to give way to, and duty alone decides.
  goProgressBack_->SetActive(isOnDuty &&
                             !(map && map->PillCoveredBy(goProgressBack_->Position(), kBarHalfSize)));
  goMark_->SetActive(!isOnDuty && IsForHire());
  if (isOnDuty) iProgress_->SetFillAmount(ShareLeft());
}

void Shift::Vanish() {
  FloorEffects::ShowEffSpawnYan(GetNode().Position());
  SetActive(false);
}

bool HelperStateCtr::IsOnDuty() const { return HelperMgr::IsWorking(); }

bool HelperStateCtr::IsForHire() const { return HelperMgr::HelperState() == core::HireState::HireEnded; }

// A helper whose hire has just ended stays, so that the mark can be tapped; in other off-duty
// states the helper leaves.
void HelperStateCtr::Rest() {
  if (!IsForHire()) Vanish();
}

float HelperStateCtr::ShareLeft() const {
  // With 30 seconds left of a helperActivateTime of 120, the bar is a quarter full.
  return static_cast<float>(DataMgr::helperMgr().TimeLeft().TotalSeconds() /
                            core::Settings().helperActivateTime);
}

void HelperStateCtr::ClickShowHire() { core::Open(core::HelperRequest{}); }

bool AreSpecialWorkersDue() {
  const WorkerState state = SpecialWorkers::SpecialWorkerState();
  return state != WorkerState::UsedUp;
}

bool SpWorkerStateCtr::IsOnDuty() const {
  return SpecialWorkers::SpecialWorkerState() == WorkerState::Working;
}

// This also holds while they work; Update tests duty first, which keeps the mark hidden then.
bool SpWorkerStateCtr::IsForHire() const { return offersInvite_ && AreSpecialWorkersDue(); }

void SpWorkerStateCtr::Rest() {
  if (!AreSpecialWorkersDue()) Vanish();
}

float SpWorkerStateCtr::ShareLeft() const { return SpecialWorkers::ShareLeft(); }

void SpWorkerStateCtr::ClickShowHire() { core::Open(core::SpecialWorkerRequest{}); }

}  // namespace ladle::floor
