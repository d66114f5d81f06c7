// What guests order.
#pragma once

#include <vector>

#include "floor/rules/pet_skills.h"

namespace ladle::floor {

inline constexpr int kMostDishesInAnOrder = 4;

// Whether one more guest may order a dish of which `openOrders` are not yet served. This keeps the work
// spread over the machines.
bool IsBalanced(int openOrders, int seatCapacity);

// The portions of one dish.
int GetNeedFoodNum(int foodGroup, const PetBonus& pets);
int GetOdinFoodNum(const PetBonus& pets);

// Four dishes, which may repeat.
std::vector<int> DrawPartyDishes();

// One to four dishes, which differ but for the boosted one, or with `mayRepeat` at will. During the weekly
// event a car orders as a party does.
std::vector<int> DrawCarDishes(bool mayRepeat);

}  // namespace ladle::floor
