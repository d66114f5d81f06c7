// One guest's place. Places can form a queue, in which everyone moves up when the one in front leaves.
#pragma once

#include "floor/seats/seat_base.h"

namespace ladle::floor {

class SeatedGuest;

class SeatCtr : public SeatBase {
 public:
  core::DeskType deskType() const { return deskType_; }
  Vec2 GetSeatPos() const { return seatPos_; }
  Vec2 GetOrderPos() const { return orderPos_; }
  Side GetStandDir() const { return standDir_; }
  bool HasChair() const { return sits_; }

  bool IsUnlock() const;
  // Bought and unwrapped.
  bool IsOpen() const { return GetNode().IsActiveInHierarchy() && IsUnlock(); }
  bool CanGet(core::DeskType type) const { return !guest_ && deskType_ == type && IsOpen(); }

  // Absent while it is free.
  const Handle<SeatedGuest>& guestCtr() const { return guest_; }
  void SetGuest(SeatedGuest& guest);
  void Release() override;

 protected:
  void Load(const Attributes& attributes) override;
  void Bind() override { FindTipCtr(*GetNode().Parent()); }

 private:
  static constexpr int kNoSeat = -1;

  core::DeskType deskType_ = core::DeskType::Walk;
  int backSeatGroupId_ = kNoSeat;
  Vec2 seatPos_;
  Vec2 orderPos_;
  Side standDir_ = Side::Left;
  bool sits_ = true;
  Handle<SeatedGuest> guest_;
};

}  // namespace ladle::floor
