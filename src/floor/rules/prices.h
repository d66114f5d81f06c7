// The way of money on the floor: how a dish turns out, its price, the payment for it, tips and the
// investor's gift.
#pragma once

#include <optional>

#include "core/codes/character_type.h"
#include "core/numbers/long3.h"
#include "floor/rules/pet_skills.h"

namespace ladle::floor {

enum class FoodType { Normal = 0, Perfect = 1, Mythic = 2 };

struct DishResult {
  FoodType foodType = FoodType::Normal;
  bool isDouble = false;
};

// Mythic and perfect share one roll, so the mythic chance is taken out of the perfect one.
DishResult RollDish(core::CharacterType cook);

// This and the payment are each rounded below a thousand, halves to even.
core::Long3 DishPrice(const core::Long3& foodPrice, core::CharacterType cook, DishResult result,
                      const PetBonus& pets);
core::Long3 Payment(const core::Long3& dishPrice, float serverFactor, bool isGoldGuest);

// What a guest leaves for a completed order, if anything. One who is `sureToTip` still needs the vault's
// skill.
std::optional<core::Long3> RollTip(core::CharacterType server, bool sureToTip, const PetBonus& pets);
// What a tip adds to a pile: its whole part, raised by the tip skills.
core::Long3 PiledTip(const core::Long3& tip);

core::Long3 GetInvestorProfit(const PetBonus& pets);

}  // namespace ladle::floor
