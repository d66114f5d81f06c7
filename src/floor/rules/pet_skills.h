// What a pet does for the restaurant.
#pragma once

#include <optional>

namespace ladle::core {
struct EquipAttr;
}

namespace ladle::floor {

// What acts on the whole floor, and adds up over the pets. The numbers are percents.
struct PetBonus {
  bool isInstantlyOrder = false;
  int greedGuestPercent = 0;
  int goldenGuestPercent = 0;
  int plusPrefectFoodProfit = 0;
  int plusMythicFoodProfit = 0;
  int petProfit = 0;

  PetBonus& operator+=(const PetBonus& other);
};

struct PetSkills {
  static PetSkills Of(const core::EquipAttr& pet, int employeeCount);

  // The seconds between its rounds, if it collects tips.
  std::optional<float> intervalGetTipTime;
  bool isActivateGiveFood = false;
  // The factor on the payment for a dish that it delivers.
  float plusGiveFoodProfit = 1;
  PetBonus bonus;
};

}  // namespace ladle::floor
