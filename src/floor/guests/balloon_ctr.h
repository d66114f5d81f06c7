// A party that stays in its balloon or jeep, and orders four dishes as one guest.
#pragma once

#include <vector>

#include "floor/guests/seated_guest.h"
#include "floor/rules/dish_choice.h"
#include "floor/seats/seat_ctr.h"

namespace ladle::floor {

class BalloonCtr : public SeatedGuest {
 protected:
  std::vector<Wish> ChooseOrder() override { return WishesFor(DrawPartyDishes()); }
};

// It shows its side or its front throughout, as suits its bay.
class JeepCtr : public BalloonCtr {
 public:
  void Turn(Facing facing) override {
    const bool showsSide = Seat().GetStandDir() == Side::Left;
    // Parked, it keeps pointing the way that it drove.
    BalloonCtr::Turn(
        {navAgent().ReachedEndOfPath() ? Side::Keep : facing.side, showsSide ? Face::Away : Face::Viewer});
  }
};

}  // namespace ladle::floor
