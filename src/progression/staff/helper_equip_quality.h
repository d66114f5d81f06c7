// One item slot of a helper or a club member: the item's quality, icon and level.
#pragma once

#include <optional>

#include "core/records/equip_attr.h"
#include "shell/windows/view.h"

namespace ladle::progression {

class HelperEquipQuality : public shell::View {
 public:
  // An empty slot, or an item that the equipment table lacks, shows nothing. The quality drawn is the
  // table's, not the one the item carries.
  void SetData(const std::optional<core::EquipAttr>& equip) const;
};

}  // namespace ladle::progression
