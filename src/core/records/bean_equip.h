// The player's wearable items, eggs and pets. Whoever changes an item in place saves the record afterwards.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/records/equip_attr.h"
#include "core/records/progress.h"

namespace ladle::core {

namespace GameDatas {
struct Equip;
}

// Two items may be alike in every field, so an item is known by its address. It is shared so that a
// window may go on showing one that has just been consumed.
using EquipItem = std::shared_ptr<EquipAttr>;
using EquipItems = std::vector<EquipItem>;

// What feeding an item would do.
struct EquipUpgradePreview {
  int levels = 0;
  int exp = 0;  // what the item then holds if it gains a level; else what is added
  float fill = 0;

  bool operator==(const EquipUpgradePreview&) const = default;
};

class BeanEquip {
 public:
  BeanEquip();
  void Save() const;
  void SaveEquipRedDot() const;

  // The first item of a kind gets the red dot. This form saves the record.
  EquipItem AddNewEquip(const EquipAttr& attr);
  // At level 0, or with `isBlueprint` at the row's own first level. This form leaves saving to the caller.
  EquipItem AddNewEquip(const GameDatas::Equip& row, bool isBlueprint);
  // These save.
  void RemoveEquip(const EquipItem& item) { RemoveEquips({item}); }
  void RemoveEquips(EquipItems items);
  // Takes them out and leaves saving to the caller.
  void DropEquips(EquipItems items);
  // Whether this very record is among the player's.
  bool Holds(const EquipItem& item) const;

  // In the order of arrival.
  const EquipItems& GetAllEquipBeans() const { return items_; }
  EquipItem GetEquipBeanBy(int group) const;
  EquipItems GetEquipsBeanBy(int group) const;
  EquipItems GetAllEquips() const;  // the worn
  // What the slots show, in the order of arrival: of two items that a save has in one slot, one.
  EquipItems GetSlottedEquips() const;
  EquipItems GetAllUnEquips() const;

  // In the order of display. Eggs count as pets.
  EquipItems GetAllHatBeans() const { return Sorted({EquipType::EquipHat}); }
  EquipItems GetAllClothingBeans() const { return Sorted({EquipType::EquipClothing}); }
  EquipItems GetAllHandBeans() const { return Sorted({EquipType::EquipHand}); }
  EquipItems GetAllRingBeans() const { return Sorted({EquipType::EquipRing}); }
  EquipItems GetAllNecklaceBeans() const { return Sorted({EquipType::EquipNecklace}); }
  EquipItems GetAllPetBeans() const { return Sorted({EquipType::EquipEgg, EquipType::EquipPet}); }
  EquipItems GetAllCanMergePetBeans() const;

  // What is worn in each slot; null for an empty one.
  EquipItem GetEquipHat() const;
  EquipItem GetEquipClothing() const;
  EquipItem GetEquipLeftHand() const { return Worn({EquipType::EquipHand}, EquipSlot::First); }
  EquipItem GetEquipRightHand() const { return Worn({EquipType::EquipHand}, EquipSlot::Second); }
  EquipItem GetEquipPet1() const {
    return Worn({EquipType::EquipEgg, EquipType::EquipPet}, EquipSlot::First);
  }
  EquipItem GetEquipPet2() const {
    return Worn({EquipType::EquipEgg, EquipType::EquipPet}, EquipSlot::Second);
  }
  EquipItem GetEquipRing() const { return Worn({EquipType::EquipRing}, EquipSlot::First); }
  EquipItem GetEquipNecklace() const { return Worn({EquipType::EquipNecklace}, EquipSlot::First); }

  // The arithmetic of levelling.
  static EquipUpgradePreview GetCanUpgradeLvAndExp(const EquipAttr& item, int exp);
  static float GetExpProgress(const EquipAttr& item);
  static Progress GetEggExpAmountAndTxt(const EquipAttr& egg);
  static Progress GetPetExpAmountAndTxt(const EquipAttr& pet);
  static int GetEquipProfit(const EquipAttr& item);
  // What `addLv` more levels would add.
  static int GetEquipUpgradeProfit(const EquipAttr& item, int addLv);
  static int GetPetProfit(const EquipAttr* pet, int addLv);
  // The exp that an item yields when it is consumed.
  static int GetEquipBaseExp(EquipQuality quality, bool isBlueprint, bool isEgg);
  // The gems that make up for an item's levels.
  static int GetBuChangGems(int lv, int baseNum);

 private:
  using Types = std::initializer_list<EquipType>;

  bool Announce(int group);
  EquipItems Sorted(Types types) const;
  EquipItem Worn(Types types, EquipSlot slot) const;

  std::vector<EquipRedDot> redDots_;
  EquipItems items_;
};

}  // namespace ladle::core
