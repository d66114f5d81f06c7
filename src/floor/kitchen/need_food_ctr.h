// A guest's order bubble: one dish, and how many portions of it are still to come.
#pragma once

#include "engine/math/rect.h"
#include "floor/names.h"

namespace ladle::floor {

class GuestBase;

class NeedFoodCtr : public engine::Component {
 public:
  void SetData(GuestBase& guest, int machineId, int portions);

  int machineId() const { return machineId_; }
  GuestBase& guestCtr() const { return *guest_; }

  // The portions not yet delivered, and those of them that no cook has taken on.
  int foodNum() const { return foodNum_; }
  int foodOrderNum() const { return foodOrderNum_; }
  bool CanGiveFood() const { return foodNum_ > 0; }

  void AssignPortion() { --foodOrderNum_; }
  void GiveFood();

  // In the world: what the bubble covers, down to the tip of its tail.
  engine::Rect Area() const;

 private:
  void ShowNum();

  GuestBase* guest_ = nullptr;
  int machineId_ = 0;
  int foodNum_ = 0;
  int foodOrderNum_ = 0;
};

}  // namespace ladle::floor
