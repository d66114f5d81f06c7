// A guest on foot, who orders one dish and may order once more.
#pragma once

#include <optional>
#include <vector>

#include "floor/guests/seated_guest.h"

namespace ladle::floor {

class GuestCtr : public SeatedGuest {
 public:
  // One of a party leaves by the way it came.
  void SetLeavePos(Vec2 point) { leavePos_ = point; }
  // While this is set, it stays where it came from once it has eaten.
  void SetWaitOtherGuest(bool waits) { isWaitOtherGuest_ = waits; }
  bool canLeave() const { return canLeave_; }

 protected:
  std::vector<Wish> ChooseOrder() override;
  bool MayOrderAgain() const override { return true; }
  bool TakeFirstTip() override;
  Routine Leave() override;

 private:
  std::optional<Vec2> leavePos_;
  bool isWaitOtherGuest_ = false;
  bool canLeave_ = false;
};

// A god with an appetite to match, who travels on a cloud.
class OdinCtr : public GuestCtr {
 public:
  void SetSkeletonAnim(PlayerAnimEnum anim) override;

 protected:
  std::vector<Wish> ChooseOrder() override;
};

}  // namespace ladle::floor
