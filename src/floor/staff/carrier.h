// An actor who can carry one dish: a member of staff, or a pet. Its template has two hands, `fHand` in front
// of the figure and `bHand` behind it, placed as for facing left.
#pragma once

#include "floor/actors/player_base.h"

namespace ladle::floor {

class FoodItemCtr;

class Carrier : public PlayerBase {
 public:
  // Absent while its hands are empty.
  const Handle<FoodItemCtr>& GetFoodItem() const { return giveFoodItem_; }
  void Turn(Facing facing) override;

 protected:
  void Hold(FoodItemCtr& dish);
  // It stays where it is until someone else takes it.
  FoodItemCtr& LetGo();
  // Where the guest of the dish is served now, which changes when a queue moves up.
  Vec2 GetGivePos() const;

  void Bind() override;

 private:
  void PlaceDish();

  Node* fHand_ = nullptr;
  Node* bHand_ = nullptr;
  Handle<FoodItemCtr> giveFoodItem_;
};

}  // namespace ladle::floor
