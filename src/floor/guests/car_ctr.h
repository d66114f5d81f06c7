// A car in the drive-through lane, which orders up to four dishes.
#pragma once

#include <vector>

#include "floor/guests/guest_base.h"

namespace ladle::floor {

class SeatCarCtr;

class CarCtr : public GuestBase {
 public:
  bool canWaiterGet() const override { return state() == GuestState::WaitFood; }
  SeatBase& GetSeatTable() const override;
  void SetLane(SeatCarCtr& lane) { seatCarCtr_ = &lane; }
  void DriveTo(Vec2 slot);

 protected:
  std::vector<Wish> ChooseOrder() override;
  Routine Behave() override;
  float CurrentSpeed() const override;

 private:
  SeatCarCtr* seatCarCtr_ = nullptr;
};

// A car for festive maps. While a dish is boosted, it may order any dish twice.
class EventCarCtr : public CarCtr {
 protected:
  std::vector<Wish> ChooseOrder() override;
};

// A passenger, dressed like the map's other guests.
class CarGuestCtr : public engine::Component {
 protected:
  void OnCreate() override;
};

}  // namespace ladle::floor
