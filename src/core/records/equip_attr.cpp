/*
 * Orders equipment for display; a and b trade places in the tie where higher comes first.
 */
#include "core/records/equip_attr.h"

#include <tuple>

namespace ladle::core {

bool ShownBefore(const EquipAttr& a, const EquipAttr& b) {
  if (a.IsWorn() != b.IsWorn()) return a.IsWorn();
  return std::tie(a.isEquip, b.quality, b.lv, a.id) < std::tie(b.isEquip, a.quality, a.lv, b.id);
}

}  // namespace ladle::core
