/*
 * Collects the map's seats, its drive-through lane and their tip piles once, and answers searches
 * over them afterwards. The piles are taken from the seats, so the seats must have found theirs
 * before Bind runs here.
 */
#include "floor/seats/seat_mgr.h"

#include <algorithm>
#include <iterator>

#include "floor/rules/dish_choice.h"
#include "floor/seats/seat_car_ctr.h"
#include "floor/seats/seat_ctr.h"
#include "floor/seats/tip_ctr.h"

namespace ladle::floor {

void SeatMgr::Bind() {
  SetInstance(this);
  seatCtrs_ = GetNode().GetAll<SeatCtr>();
  for (const SeatCtr* seat : seatCtrs_) AddTipPet(*seat);
  if (const auto lanes = GetNode().GetAll<SeatCarCtr>(); !lanes.empty()) {
    // Only the first lane of a map is used.
    seatCarCtr_ = lanes.front();
    AddTipPet(*seatCarCtr_);
  }
}

void SeatMgr::AddTipPet(const SeatBase& seat) {
  // Seats can share a pile, which is listed once, so that a pet visits it once a round. The pet
  // stands at the service point of the first seat that named it.
  if (seat.tipCtr() && std::ranges::count(allPetTips_, seat.tipCtr(), &TipPet::tipCtr) == 0) {
    allPetTips_.push_back({seat.tipCtr(), seat.GetServicePos()});
  }
}

SeatCtr* SeatMgr::GetCanUseSeat(core::DeskType type) const {
  const auto found =
      std::ranges::find_if(seatCtrs_, [type](const SeatCtr* seat) { return seat->CanGet(type); });
  return found == seatCtrs_.end() ? nullptr : *found;
}

SeatCtr* SeatMgr::GetSeat(int groupId) const {
  const auto found = std::ranges::find(seatCtrs_, groupId, &SeatCtr::groupId);
  return found == seatCtrs_.end() ? nullptr : *found;
}

int SeatMgr::GetUnlockSeatNum() const {
  // Counts dishes, not guests: 2 car slots and 4 walk-in seats make twice kMostDishesInAnOrder
  // plus 4.
  int capacity = seatCarCtr_ ? kMostDishesInAnOrder * seatCarCtr_->GetUnlockSeatNum() : 0;
  for (const SeatCtr* seat : seatCtrs_) {
    // Asks for IsUnlock and not IsOpen, so a table still in its box already counts.
    if (seat->IsUnlock()) capacity += seat->deskType() == core::DeskType::Balloon ? kMostDishesInAnOrder : 1;
  }
  return capacity;
}

std::vector<TipPet> SeatMgr::GetTipPetList() const {
  std::vector<TipPet> piles;
  std::ranges::copy_if(allPetTips_, std::back_inserter(piles),
                       [](const TipPet& pile) { return pile.tipCtr->IsTipShow(); });
  return piles;
}

}  // namespace ladle::floor
