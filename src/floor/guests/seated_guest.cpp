/*
 * Leads a guest from the entry to its seat, through order and meal, and out again. OwnSpot changes
 * from the order position to the seat once the order is placed, so the same walk-and-settle step
 * serves twice.
 */
#include "floor/guests/seated_guest.h"

#include "floor/map/map_mgr.h"
#include "floor/rules/chance.h"
#include "floor/rules/staff_skills.h"
#include "floor/seats/seat_ctr.h"

namespace ladle::floor {

Routine SeatedGuest::Behave() {
  co_await WalkTo(OwnSpot());
  Settle();
  co_await WaitOrder();

  SetState(GuestState::WaitFood);
  co_await WalkTo(OwnSpot());
  Settle();
  co_await WaitFood();
  if (MayOrderAgain() && Chance(GetEquipGuestAgainOrderPercent())) {
    // The second order needs no waiter and no walk; the guest keeps its place.
    PlaceOrder();
    co_await WaitFood();
  }

  SetState(GuestState::Leave);
  // Released before the spawner is told, as the spawner may look for a free seat at once.
  seat_->Release();
  MapMgr::Instance()->Spawner().OnSeatReleased(*seat_);
  co_await Leave();
  DestroyGuest();
}

Routine SeatedGuest::Leave() {
  co_await WalkTo(MapMgr::Instance()->Spawner().GetLeavePos(seat_->spawnIndex()));
}

SeatBase& SeatedGuest::GetSeatTable() const { return *seat_; }

Vec2 SeatedGuest::OwnSpot() const { return IsOrderDone() ? seat_->GetSeatPos() : seat_->GetOrderPos(); }

void SeatedGuest::MoveUp() {
  GoTo(OwnSpot(), [this] { Settle(); });
}

void SeatedGuest::Settle() {
  // Exact equality: a guest at an order position apart from the seat stays standing.
  const bool sits = seat_->HasChair() && Position() == seat_->GetSeatPos();
  SetSkeletonAnim(sits ? PlayerAnimEnum::Sit : PlayerAnimEnum::Idle);
  Turn({seat_->GetStandDir(), Face::Viewer});
}

}  // namespace ladle::floor
