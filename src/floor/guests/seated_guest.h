// A guest who comes to a seat of its own, orders there, is served and leaves.
#pragma once

#include "floor/guests/guest_base.h"

namespace ladle::floor {

class SeatCtr;

class SeatedGuest : public GuestBase {
 public:
  SeatBase& GetSeatTable() const override;
  void SetSeatData(SeatCtr& seat) { seat_ = &seat; }
  // Its queue has moved up, and it has been given the seat in front.
  void MoveUp();

 protected:
  SeatCtr& Seat() const { return *seat_; }
  virtual bool MayOrderAgain() const { return false; }
  virtual Routine Leave();

  Routine Behave() override;

 private:
  Vec2 OwnSpot() const;
  void Settle();

  SeatCtr* seat_ = nullptr;
};

}  // namespace ladle::floor
