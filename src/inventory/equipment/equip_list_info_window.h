// What a box, track or reward of one quality can give: every such item as a cell that opens its preview.
#pragma once

#include "core/requests/equip_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::inventory {

class EquipListInfoWindow : public shell::BaseWindow<EquipListInfoWindow, core::EquipListInfoRequest> {
 protected:
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;
  void WindowHided() override;
};

// One item as it would be when obtained: its profit at the first and the highest level, its further skills
// and, for a blueprint, the items that forge it.
class EquipPreInfoWindow : public shell::BaseWindow<EquipPreInfoWindow, core::EquipPreInfoRequest> {
 protected:
  void OnShowSetData(const Request& request) override;

 private:
  void UpdateInfo(const core::EquipAttr& item) const;
  void UpdateBlueprintInfo(const core::EquipAttr& item) const;
};

}  // namespace ladle::inventory
