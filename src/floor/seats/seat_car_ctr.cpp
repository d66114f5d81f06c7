/*
 * Runs the lane as two queues that a car joins together and leaves separately. A car's index in a
 * queue is its slot in the matching list of points, so taking out the front car gives everyone
 * behind a new slot, and a routine then drives them there one by one. OrderTaken or Release
 * shortens the order queue, depending on isOrderInGet_; the pick-up queue is shortened by Release
 * alone.
 */
#include "floor/seats/seat_car_ctr.h"

#include <algorithm>

#include "core/records/bean_chapter.h"
#include "floor/guests/car_ctr.h"

namespace ladle::floor {
namespace {

// Each car sets off this long after the one in front.
constexpr float kOrderQueueStagger = 0.075f;
constexpr float kPickUpQueueStagger = 0.25f;
constexpr float kCarLength = 3;

std::size_t PlaceIn(const std::vector<Handle<CarCtr>>& queue, const CarCtr& car) {
  // The car must be in the queue; for one that isn't, this gives the queue's length.
  return static_cast<std::size_t>(std::find(queue.begin(), queue.end(), &car) - queue.begin());
}

}  // namespace

void SeatCarCtr::Load(const Attributes& attributes) {
  orderPos_ = attributes.Points("orderPos");
  waitPos_ = attributes.Points("waitPos");
  isOrderInGet_ = attributes.Bool("isOrderInGet");
  // Both queues can hold the same cars, so their slots must match in number, and front() below
  // needs at least one.
  if (orderPos_.empty() || orderPos_.size() != waitPos_.size()) {
    attributes.Fail("orderPos and waitPos each need a slot for every car");
  }
  LoadService(attributes, orderPos_.front());
}

int SeatCarCtr::GetUnlockSeatNum() const {
  const auto desks = std::ranges::count_if(
      DataMgr::beanChapter().GetAllDesks(),
      [](const core::DeskAttr& desk) { return desk.type == core::DeskType::Car && desk.isUnlock == 1; });
  // Capped so that each admitted car has a slot: 5 unlocked desks with 3 slots admit 3 cars.
  return static_cast<int>(std::min(desks, std::ssize(waitPos_)));
}

bool SeatCarCtr::CanAdmitCar(Vec2 entry) const {
  if (movingUp_.IsRunning() || CarCount() >= GetUnlockSeatNum()) return false;
  if (carsInWait_.empty()) return true;
  const CarCtr& last = *carsInWait_.back();
  // A last car that has finished its drive doesn't block the entry, however near it stands. One
  // still driving must be a car's length away.
  return last.navAgent().ReachedEndOfPath() || Distance(last.Position(), entry) >= kCarLength;
}

void SeatCarCtr::SetOrderCar(CarCtr& car) {
  // Joining both queues now fixes the car's turn at the pick-up window on arrival.
  carsInOrder_.emplace_back(car);
  carsInWait_.emplace_back(car);
  car.SetLane(*this);
}

Vec2 SeatCarCtr::GetOrderPos(const CarCtr& car) const { return orderPos_.at(PlaceIn(carsInOrder_, car)); }
Vec2 SeatCarCtr::GetSeatPos(const CarCtr& car) const { return waitPos_.at(PlaceIn(carsInWait_, car)); }

bool SeatCarCtr::IsAtOrderWindow(const CarCtr& car) const {
  return carsInOrder_.front() == &car && car.IsAt(orderPos_.front());
}

bool SeatCarCtr::IsAtPickUpWindow(const CarCtr& car) const {
  return carsInWait_.front() == &car && car.IsAt(waitPos_.front());
}

void SeatCarCtr::OrderTaken() {
  if (!isOrderInGet_) LeaveOrderQueue();
}

void SeatCarCtr::Release() {
  carsInWait_.erase(carsInWait_.begin());
  // Ends an earlier move that may still be sending cars off. The new one starts again from the
  // front with the new slots, and CanAdmitCar refuses cars until it is through.
  movingUp_.Stop();
  movingUp_ = StartRoutine(MoveUpPickUpQueue());
  // With a shared window, the car has kept its order slot until now.
  if (isOrderInGet_) LeaveOrderQueue();
}

void SeatCarCtr::LeaveOrderQueue() {
  carsInOrder_.erase(carsInOrder_.begin());
  // Not kept in movingUp_, so this move doesn't hold up admission.
  StartRoutine(MoveUpOrderQueue());
}

// A queue can shorten during a wait, so both of these look again after each.
Routine SeatCarCtr::MoveUpOrderQueue() {
  for (std::size_t i = 0; i < carsInOrder_.size(); ++i) {
    co_await Seconds(kOrderQueueStagger);
    if (i < carsInOrder_.size()) carsInOrder_[i]->DriveTo(orderPos_[i]);
  }
}

Routine SeatCarCtr::MoveUpPickUpQueue() {
  for (std::size_t i = 0; i < carsInWait_.size(); ++i) {
    co_await Seconds(kPickUpQueueStagger);
    // A car whose order isn't done is passed over, so that it isn't drawn away from the order
    // queue.
    if (i < carsInWait_.size() && carsInWait_[i]->IsOrderDone()) carsInWait_[i]->DriveTo(waitPos_[i]);
  }
}

}  // namespace ladle::floor
