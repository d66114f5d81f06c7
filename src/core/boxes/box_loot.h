// What one box held, as it was credited.
#pragma once

#include <optional>
#include <vector>

#include "core/codes/box_type.h"
#include "core/records/bean_equip.h"

namespace ladle::core {

namespace GameDatas {
struct Equip;
}

enum class LootKind {
  Equip,  // wearables, eggs and pets
  PetFood,
  Oxygen,
};

struct BoxLoot {
  LootKind kind = LootKind::Equip;
  const GameDatas::Equip* row = nullptr;  // for `Equip`
  EquipItem item;                         // the item credited, for `Equip`
  int amount = 0;                         // for pet food and oxygen
};

// The free box's level as it stood once the box had been counted.
struct FreeBoxProgress {
  int lv = 0;
  int exp = 0;
  bool isLvUp = false;  // this box raised the level
};

struct OpenedBox {
  BoxType type{};
  std::vector<BoxLoot> loot;  // in the order of the roll
  std::optional<FreeBoxProgress> freeBox;
};

}  // namespace ladle::core
