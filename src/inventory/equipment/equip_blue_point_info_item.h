// The panel of a blueprint: the items that it needs, which of them the player has, and the forge button.
#pragma once

#include <vector>

#include "core/records/bean_equip.h"
#include "shell/windows/view.h"

namespace ladle::inventory {

class EquipBluePointInfoItem : public shell::View {
 public:
  // The number of need buttons.
  static constexpr int kNeeds = 3;

  void ShowBluePointInfo(const core::EquipItem& blueprint);

 protected:
  void OnStart() override;

 private:
  void OnForgeClick();
  void OnClickEquit(int idx) const;

  core::EquipItem equipAttr_;
  std::vector<int> needIds_;
};

}  // namespace ladle::inventory
