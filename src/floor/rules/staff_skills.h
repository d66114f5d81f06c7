// What worn equipment, the invited helper's equipment and the special workers' levels add up to for one
// member of staff.
#pragma once

#include "core/codes/character_type.h"

namespace ladle::floor {

// Factors, 1 being no change.
float GetEquipSpeedPercent(core::CharacterType type);
float GetEquipCookingFasterPercent(core::CharacterType type);
float GetAdsSpeedUpPercent();
// `petProfit` is the percent that the pets on the floor add.
float GetEquipAllProfitMult(core::CharacterType type, int petProfit);

// Chances in percent.
float GetEquipInstantCookingPercent(core::CharacterType type);
float GetEquipPerfectFoodPercent(core::CharacterType type);
float GetEquipMythicFoodPercent(core::CharacterType type);
float GetEquipDoubleFoodPercent(core::CharacterType type);
float GetEquipGuestAgainOrderPercent();

// The seconds that taking an order lasts.
float GetOrderTime();

}  // namespace ladle::floor
