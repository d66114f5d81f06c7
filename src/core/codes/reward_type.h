// What a reward slot grants, by the codes of the tables.
#pragma once

namespace ladle::core {

enum class RewardType {
  Gold = 0,
  Gems = 1,
  FreeBox = 2,
  SmallBox = 3,
  BigBox = 4,
  Boost2X = 5,
  Boost5X = 6,
  RareEquip = 7,
  EpicEquip = 8,
  LegendaryEquip = 9,
  GivenEquip = 10,
  FurnitureTicket = 11,
  GuildBox = 12,
  ProfitMultiplier = 13,
  EventBox = 14,
  PetFood = 15,
  CommonEgg = 16,
  RareEgg = 17,
  EpicEgg = 18,
  LegendaryEgg = 19,
  UltimateEgg = 20,
  Oxygen = 21,
  SummerPassExp = 22,
  NormalBait = 23,
  PremiumBait = 24,
};

}  // namespace ladle::core
