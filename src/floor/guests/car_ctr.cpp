/*
 * Drives a car through the lane as one coroutine: to the order window, on to the pick-up window,
 * then out of the map. The lane decides where the car stands and when it counts as being at a
 * window; the car polls it each frame.
 */
#include "floor/guests/car_ctr.h"

#include "core/records/bean_chapter.h"
#include "engine/draw/rig.h"
#include "floor/map/map_mgr.h"
#include "floor/rules/dish_choice.h"
#include "floor/rules/speeds.h"
#include "floor/seats/seat_car_ctr.h"

namespace ladle::floor {

// While it waits in a queue, the lane moves it up.
Routine CarCtr::Behave() {
  SeatCarCtr& lane = *seatCarCtr_;
  SetState(GuestState::GoOrder);
  DriveTo(lane.GetOrderPos(*this));
  while (!lane.IsAtOrderWindow(*this)) co_await NextFrame();
  co_await WaitOrder();

  SetState(GuestState::GoSeat);
  lane.OrderTaken();
  DriveTo(lane.GetSeatPos(*this));
  while (!lane.IsAtPickUpWindow(*this)) co_await NextFrame();
  co_await WaitFood();

  SetState(GuestState::Leave);
  // The lane must be free before the spawner hears of it, since outside an event OnLaneReleased
  // tries at once to admit the next car.
  lane.Release();
  GuestSpawner& spawner = MapMgr::Instance()->Spawner();
  spawner.OnLaneReleased();
  co_await WalkTo(spawner.leaveCarPos());
  DestroyGuest();
}

void CarCtr::DriveTo(Vec2 slot) {
  // A car already in its slot keeps still and is given no new path.
  if (!IsAt(slot)) GoTo(slot);
}

SeatBase& CarCtr::GetSeatTable() const { return *seatCarCtr_; }

float CarCtr::CurrentSpeed() const { return GetCarBaseSpeed(); }

std::vector<GuestBase::Wish> CarCtr::ChooseOrder() { return WishesFor(DrawCarDishes(false)); }

std::vector<GuestBase::Wish> EventCarCtr::ChooseOrder() {
  return WishesFor(DrawCarDishes(DataMgr::beanChapter().IsActivateDish()));
}

void CarGuestCtr::OnCreate() { MapMgr::Instance()->Spawner().GuestSkins().Dress(Find<engine::Rig>("")); }

}  // namespace ladle::floor
