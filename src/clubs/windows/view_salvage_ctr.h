// The donation tab of the club view: the player's spare items, eggs and blueprints, chosen one by one or a
// quality at a time, with what they would do to the club's level, and the button that gives them.
#pragma once

#include <vector>

#include "core/records/bean_equip.h"
#include "engine/runtime/handle.h"
#include "inventory/equipment/equip_item.h"
#include "shell/windows/view.h"

namespace ladle::clubs {

class ViewSalvageCtr : public shell::View {
 public:
  // Builds the grid anew.
  void CreateEquipItems();

 protected:
  void Bind() override;
  void OnDisable() override;

 private:
  void OnSelection(inventory::EquipItem& cell, bool isSelected);
  void SelectAllQuality(int quality, bool select);
  void ResetSalvageState();
  void ShowSelection();
  void Click_Salvage();

  std::vector<engine::Handle<inventory::EquipItem>> cells_;
  core::EquipItems consumeEquip_;
};

}  // namespace ladle::clubs
