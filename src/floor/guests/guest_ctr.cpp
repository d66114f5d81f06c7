/*
 * Gives guests on foot their single random dish and their way out. A guest with a leave position
 * walks back there, reports that it can leave, and stands until its party lets it go.
 */
#include "floor/guests/guest_ctr.h"

#include <utility>

#include "core/guide/guide_flags.h"
#include "floor/map/map_mgr.h"
#include "floor/rules/dish_choice.h"

namespace ladle::floor {

std::vector<GuestBase::Wish> GuestCtr::ChooseOrder() {
  return WishesFor({MapMgr::Instance()->Orders().GetRandomMachineId()});
}

// Reads the flag and clears it in one step, so that one guest at most takes the tip that is owed.
bool GuestCtr::TakeFirstTip() { return std::exchange(core::guide::guideFirsTip(), false); }

Routine GuestCtr::Leave() {
  if (leavePos_) {
    co_await WalkTo(*leavePos_);
  } else {
    co_await SeatedGuest::Leave();
  }
  // Set before the wait, because the party's spawner polls it and only then ends that wait.
  canLeave_ = true;
  SetSkeletonAnim(PlayerAnimEnum::Idle);
  SetFace(Face::Viewer);
  while (isWaitOtherGuest_) co_await NextFrame();
}

std::vector<GuestBase::Wish> OdinCtr::ChooseOrder() {
  const int dish = MapMgr::Instance()->Orders().GetRandomMachineId();
  return {{dish, GetOdinFoodNum(MapMgr::ActivePetBonus())}};
}

void OdinCtr::SetSkeletonAnim(PlayerAnimEnum anim) {
  GuestCtr::SetSkeletonAnim(anim);
  Find("goEffCloud").SetActive(anim == PlayerAnimEnum::Walk);
}

}  // namespace ladle::floor
