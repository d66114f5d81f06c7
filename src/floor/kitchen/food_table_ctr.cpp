/*
 * Keeps the dishes lying on one counter in the order they arrived, and switches their nodes so
 * that the last in the list is the visible one.
 */
#include "floor/kitchen/food_table_ctr.h"

#include <algorithm>

#include "floor/kitchen/food_item_ctr.h"

namespace ladle::floor {

void FoodTableCtr::Load(const Attributes& attributes) {
  givePos_ = attributes.Vector("givePos");
  getPos_ = attributes.Vector("getPos");
  itemPos_ = attributes.Vector("itemPos");
}

bool FoodTableCtr::Holds(const FoodItemCtr& dish) const { return std::ranges::count(lying_, &dish) > 0; }

void FoodTableCtr::PutFood(FoodItemCtr& dish) {
  // The dish passes from the expected ones to the lying ones, so GetFoodItemCount stays the same.
  // ExpectFood must have counted it before.
  --expected_;
  lying_.push_back(&dish);
  dish.GetNode().SetParent(Find("top"));
  SetFoodDisableState();
}

void FoodTableCtr::RemoveFoodOnTable(FoodItemCtr& dish) {
  std::erase(lying_, &dish);
  // It may have been hidden under a newer dish. Being out of lying_ already, it is not hidden
  // again by the refresh.
  dish.SetActive(true);
  SetFoodDisableState();
}

void FoodTableCtr::SetFoodDisableState() {
  for (const FoodItemCtr* dish : lying_) dish->SetActive(dish == lying_.back());
}

}  // namespace ladle::floor
