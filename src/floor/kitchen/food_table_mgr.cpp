/*
 * Spreads dishes over the counters and hands them to waiters: AddFood books a dish as soon as its
 * counter is chosen, and GetFood releases it once it lies there and its guest can take it.
 */
#include "floor/kitchen/food_table_mgr.h"

#include <algorithm>
#include <utility>

#include "floor/actors/walk_grid.h"
#include "floor/kitchen/food_item_ctr.h"
#include "floor/kitchen/food_table_ctr.h"

namespace ladle::floor {

void FoodTableMgr::Bind() {
  SetInstance(this);
  foodTableCtrs_ = GetNode().GetAll<FoodTableCtr>();
}

void FoodTableMgr::OnCreate() {
  // Pets take a short cut across the counters.
  for (const FoodTableCtr* counter : foodTableCtrs_) {
    WalkGrid::Instance()->Grid().AddLink(counter->givePos(), counter->getPos());
  }
}

FoodTableCtr* FoodTableMgr::GetEmptyTable(Vec2 pos) const {
  if (foodTableCtrs_.empty()) return nullptr;
  return *std::ranges::min_element(foodTableCtrs_, {}, [pos](const FoodTableCtr* counter) {
    // Pairs compare by count first, and distance merely breaks ties: a counter with 1 dish at
    // distance 9 beats one with 2 dishes at distance 1.
    return std::pair(counter->GetFoodItemCount(), Distance(counter->givePos(), pos));
  });
}

void FoodTableMgr::AddFood(FoodItemCtr& dish, FoodTableCtr& counter) {
  counter.ExpectFood();
  foodOnTableCtrs_.push_back({&dish, &counter});
}

std::optional<CounterDish> FoodTableMgr::GetFood() {
  // Entries stand in booking order, so a dish still being carried, or one whose guest is not
  // ready, is passed over without losing its place.
  const auto ready = std::ranges::find_if(foodOnTableCtrs_, [](const CounterDish& entry) {
    return entry.dish->canGet() && entry.counter->Holds(*entry.dish);
  });
  if (ready == foodOnTableCtrs_.end()) return std::nullopt;
  const CounterDish claimed = *ready;
  // Erasing the entry is the claim: the next waiter to ask cannot get the same dish. It still lies
  // on the counter until RemoveFoodOnTable.
  foodOnTableCtrs_.erase(ready);
  return claimed;
}

}  // namespace ladle::floor
