#include "floor/staff/carrier.h"

#include <utility>

#include "floor/guests/guest_base.h"
#include "floor/kitchen/food_item_ctr.h"
#include "floor/seats/seat_base.h"

namespace ladle::floor {

void Carrier::Bind() {
  PlayerBase::Bind();
  fHand_ = &Find("fHand");
  bHand_ = &Find("bHand");
}

void Carrier::Hold(FoodItemCtr& dish) {
  giveFoodItem_ = dish;
  PlaceDish();
}

FoodItemCtr& Carrier::LetGo() { return *std::exchange(giveFoodItem_, nullptr); }

Vec2 Carrier::GetGivePos() const { return giveFoodItem_->GetGuest().GetSeatTable().GetServicePos(); }

void Carrier::Turn(Facing facing) {
  PlayerBase::Turn(facing);
  if (giveFoodItem_) PlaceDish();
}

// The hand changes sides rather than being mirrored, so that the price on the dish stays readable.
void Carrier::PlaceDish() {
  Node& hand = GetFacing().face == Face::Away ? *bHand_ : *fHand_;
  PutOnSide(hand, GetFacing().side);
  Node& dish = giveFoodItem_->GetNode();
  if (dish.Parent() != &hand) dish.SetParent(hand);
}

}  // namespace ladle::floor
