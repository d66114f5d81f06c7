/*
 * Keeps the guest of one place and moves up the queue behind it. When a place is released, it
 * takes the guest from the place at its back and releases that one in turn, until nobody is
 * behind.
 */
#include "floor/seats/seat_ctr.h"

#include "core/records/bean_chapter.h"
#include "floor/guests/seated_guest.h"
#include "floor/seats/seat_mgr.h"

namespace ladle::floor {

void SeatCtr::Load(const Attributes& attributes) {
  deskType_ = static_cast<core::DeskType>(attributes.Int("deskType"));
  backSeatGroupId_ = attributes.Int("backSeatGroupId", kNoSeat);
  seatPos_ = attributes.Vector("seatPos");
  orderPos_ = attributes.Vector("orderPos", seatPos_);
  standDir_ = ReadSide(attributes, "standDir", standDir_);
  sits_ = attributes.Bool("sits", sits_);
  // Comes after orderPos_ is read, since the waiter's facing is worked out from it.
  LoadService(attributes, orderPos_);
}

bool SeatCtr::IsUnlock() const { return DataMgr::beanChapter().GetDeskUnlock(groupId()); }

void SeatCtr::SetGuest(SeatedGuest& guest) {
  guest_ = guest;
  guest.SetSeatData(*this);
}

void SeatCtr::Release() {
  guest_ = nullptr;
  SeatCtr* behind = backSeatGroupId_ == kNoSeat ? nullptr : SeatMgr::Instance()->GetSeat(backSeatGroupId_);
  if (!behind || !behind->guest_) return;
  SetGuest(*behind->guest_);
  guest_->MoveUp();
  // With places A, B and C in line, releasing A brings B's guest to A and C's guest to B, and
  // leaves C free.
  behind->Release();
}

}  // namespace ladle::floor
