// The codes of wearable items, eggs and pets, as the tables and the saves hold them.
#pragma once

namespace ladle::core {

enum class EquipType {
  EquipHat = 0,
  EquipClothing = 1,
  EquipHand = 2,
  EquipEgg = 3,
  EquipPet = 4,
  EquipRing = 5,
  EquipNecklace = 6,
};

enum class EquipQuality {
  Common = 0,
  Rare = 1,
  Epic = 2,
  Legendary = 3,
  Ultimate = 4,
  Mythic = 5,
};

// Eggs and pets share the pet slots, tab and lists.
constexpr bool IsPetKind(EquipType type) {
  return type == EquipType::EquipEgg || type == EquipType::EquipPet;
}

inline constexpr int kQualityCount = 6;
inline constexpr int kEquipTypeCount = 7;

// Where an item is worn.
enum class EquipSlot {
  None = 0,
  First = 1,
  Second = 2,  // the right hand, or the second pet
};

// A skill named "All..." acts on the whole staff; its plain twin, on the wearer.
enum class EquipSkill {
  Profit = 1,
  WalkSpeed = 2,
  CookSpeed = 3,
  PerfectDish = 4,
  InstantCook = 5,
  AllPerfectDish = 6,
  AllInstantCook = 7,
  AllWalkSpeed = 8,
  AllCookSpeed = 9,
  UpgradeTaskDiscount = 10,
  MachineDiscount = 11,
  TipSize = 12,
  DoubleDish = 13,
  MythicDish = 14,
  AllDoubleDish = 15,
  AllMythicDish = 16,
  SecondOrder = 17,
  PetCollectsTips = 18,
  PetServesFood = 19,
  PetInstantOrder = 20,
  PetGreedyGuest = 21,
  PetGoldenGuest = 22,
  PetPerfectProfit = 23,
  PetMythicProfit = 24,
  PetStaffProfit = 25,
};

}  // namespace ladle::core
