// A place on a serving counter, where chefs leave dishes for the waiters. Only the newest one shows.
#pragma once

#include <vector>

#include "floor/names.h"

namespace ladle::floor {

class FoodItemCtr;

class FoodTableCtr : public engine::Component {
 public:
  // Where a chef stands to put a dish down, and a waiter to pick one up.
  Vec2 givePos() const { return givePos_; }
  Vec2 getPos() const { return getPos_; }

  // Those on their way count too.
  int GetFoodItemCount() const { return expected_ + static_cast<int>(lying_.size()); }
  bool Holds(const FoodItemCtr& dish) const;

  void ExpectFood() { ++expected_; }
  void PutFood(FoodItemCtr& dish);
  void RemoveFoodOnTable(FoodItemCtr& dish);

 protected:
  void Load(const Attributes& attributes) override;
  void Bind() override { Find("top").SetPosition(itemPos_); }

 private:
  void SetFoodDisableState();

  Vec2 givePos_;
  Vec2 getPos_;
  Vec2 itemPos_;
  int expected_ = 0;
  std::vector<FoodItemCtr*> lying_;
};

}  // namespace ladle::floor
