// The drive-through lane. A car queues for the order window and then for the pick-up window, which may be
// the same one.
#pragma once

#include <vector>

#include "floor/seats/seat_base.h"

namespace ladle::floor {

class CarCtr;

class SeatCarCtr : public SeatBase {
 public:
  // The cars that it may hold, and those that it does.
  int GetUnlockSeatNum() const;
  int CarCount() const { return static_cast<int>(carsInWait_.size()); }
  // Not while it is full or moving up, nor while the last car is still in the way at `entry`.
  bool CanAdmitCar(Vec2 entry) const;

  void SetOrderCar(CarCtr& car);
  void OrderTaken();
  void Release() override;

  // A car's slot in each queue.
  Vec2 GetOrderPos(const CarCtr& car) const;
  Vec2 GetSeatPos(const CarCtr& car) const;
  bool IsAtOrderWindow(const CarCtr& car) const;
  bool IsAtPickUpWindow(const CarCtr& car) const;

 protected:
  void Load(const Attributes& attributes) override;
  void Bind() override { FindTipCtr(GetNode()); }

 private:
  void LeaveOrderQueue();
  Routine MoveUpOrderQueue();
  Routine MoveUpPickUpQueue();

  std::vector<Vec2> orderPos_;
  std::vector<Vec2> waitPos_;
  bool isOrderInGet_ = false;

  // Both in order of arrival. A car is in the second from first to last.
  std::vector<Handle<CarCtr>> carsInOrder_;
  std::vector<Handle<CarCtr>> carsInWait_;
  engine::Task movingUp_;
};

}  // namespace ladle::floor
