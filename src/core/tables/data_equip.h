// Wearable items, eggs and pets: the catalogue, what levels cost and earn, and the odds of the boxes.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/codes/box_type.h"
#include "core/tables/keyed_rows.h"
#include "core/tables/rows/equip_rows.h"
#include "core/tables/skill_text.h"

namespace ladle::core {

struct EquipAttr;

class DataEquip {
 public:
  using Pool = std::vector<const GameDatas::Equip*>;

  DataEquip();

  const std::vector<GameDatas::Equip>& AllEquip() const { return equips_.All(); }
  const GameDatas::Equip* GetEquip(int equipId) const { return equips_.Find(equipId); }
  std::string GetEquipName(int equipId) const;

  // The main skill comes first. When it is `Profit`, the item's level gives its value and not the pair.
  std::span<const EquipSkillSumm> GetEquipSkills(int equipId) const;
  // What one item adds to a skill: `Profit` only as its main skill, any other only as a later one.
  int GetSkillValue(const EquipAttr& item, EquipSkill skill) const;

  int equipMaxLv() const { return equipUpgrades_.Count() - 1; }
  const std::vector<GameDatas::EquipUpgrade>& GetAllEquipUpgrade() const { return equipUpgrades_.All(); }
  const GameDatas::EquipUpgrade* GetEquipUpgrade(int equipLv) const { return equipUpgrades_.Find(equipLv); }
  int GetEquipUpgradeExp(int equipLv, EquipQuality quality) const;
  // Rings and necklaces earn double. A blueprint reads level 0.
  int GetEquipProfit(const EquipAttr& item, int addLv = 0) const;

  int petMaxLv() const { return petUpgrades_.Count() - 1; }
  const std::vector<GameDatas::PetUpgrade>& allPetUpgrades() const { return petUpgrades_.All(); }
  const GameDatas::PetUpgrade* GetPetUpgrade(int petLv) const { return petUpgrades_.Find(petLv); }
  int GetPetUpgradeExp(int petLv, EquipQuality quality) const;
  int GetPetProfit(const EquipAttr& pet, int addLv = 0) const;

  // A box has one row of odds for before pets are unlocked and one for after.
  const GameDatas::EquipBox* GetEquipBox(BoxType box) const;

  // The hats, clothes and hand items that boxes yield.
  Pool GetAllQualityEquips(EquipQuality quality) const;
  Pool GetAllQualityEquips(EquipQuality quality, int canUse) const;
  // What a helper may turn up in: anything but the starting item.
  Pool GetAllHelpEquips(EquipQuality quality) const;
  Pool GetAllEggForQuality(EquipQuality quality) const { return OfType(EquipType::EquipEgg, quality); }
  Pool GetAllPetForQuality(EquipQuality quality) const { return OfType(EquipType::EquipPet, quality); }
  Pool GetAllRingForQuality(EquipQuality quality) const { return OfType(EquipType::EquipRing, quality); }
  Pool GetAllNecklaceForQuality(EquipQuality quality) const {
    return OfType(EquipType::EquipNecklace, quality);
  }

 private:
  Pool OfType(EquipType type, EquipQuality quality) const;

  KeyedRows<GameDatas::Equip> equips_;
  KeyedRows<GameDatas::EquipUpgrade> equipUpgrades_;
  KeyedRows<GameDatas::EquipProfit> equipProfits_;
  KeyedRows<GameDatas::EquipBox> equipBoxes_;
  KeyedRows<GameDatas::PetUpgrade> petUpgrades_;
  KeyedRows<GameDatas::PetProfit> petProfits_;
  std::vector<std::vector<EquipSkillSumm>> skills_;  // beside `equips_`
};

}  // namespace ladle::core
