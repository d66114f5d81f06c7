// The stored shapes of the equipment record.
#pragma once

#include <boost/describe/class.hpp>

#include "core/codes/equip_codes.h"

namespace ladle::core {

inline constexpr int kStartingEquipId = 0;
// The level of an item that is yet to be forged, and of an egg.
inline constexpr int kBlueprintLv = -1;
// The level of an item that was fed, forged, merged or hatched away, so that whoever still shows it knows.
inline constexpr int kConsumedLv = -10;

// An item, egg or pet that the player owns.
struct EquipAttr {
  int id = 0;  // its group in the equipment table
  int lv = 0;
  EquipQuality quality{};
  int qualityLv = 0;
  EquipType type{};
  int exp = 0;  // within its level
  int totalExp = 0;
  EquipSlot isEquip = EquipSlot::None;
  int isShowRedDot = 0;

  bool IsWorn() const { return isEquip > EquipSlot::None; }
  bool operator==(const EquipAttr&) const = default;
};
BOOST_DESCRIBE_STRUCT(EquipAttr, (), (id, lv, quality, qualityLv, type, exp, totalExp, isEquip, isShowRedDot))

// The order of display: worn before unworn and by slot, then the better quality, the higher level, the lower
// id.
bool ShownBefore(const EquipAttr& a, const EquipAttr& b);

// A kind of item whose first arrival has been announced.
struct EquipRedDot {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(EquipRedDot, (), (id))

}  // namespace ladle::core
