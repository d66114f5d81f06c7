// The counters of a map: to which a chef takes a dish, and which dish a waiter fetches next.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/singleton.h"
#include "floor/names.h"

namespace ladle::floor {

class FoodItemCtr;
class FoodTableCtr;

struct CounterDish {
  FoodItemCtr* dish = nullptr;
  FoodTableCtr* counter = nullptr;
};

class FoodTableMgr : public engine::Component, public engine::Singleton<FoodTableMgr> {
 public:
  const std::vector<FoodTableCtr*>& foodTableCtrs() const { return foodTableCtrs_; }

  // The nearest of those with the fewest dishes. Null on a map without counters.
  FoodTableCtr* GetEmptyTable(Vec2 pos) const;
  // The dish counts for that counter from now on, though it has yet to be brought.
  void AddFood(FoodItemCtr& dish, FoodTableCtr& counter);

  // Claims the oldest dish that lies ready.
  std::optional<CounterDish> GetFood();

 protected:
  void Bind() override;
  void OnCreate() override;

 private:
  std::vector<FoodTableCtr*> foodTableCtrs_;
  std::vector<CounterDish> foodOnTableCtrs_;
};

}  // namespace ladle::floor
