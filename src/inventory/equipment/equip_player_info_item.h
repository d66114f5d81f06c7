// The panel of what the worn items and pets do for the restaurant.
#pragma once

#include "shell/windows/view.h"

namespace ladle::inventory {

class EquipPlayerInfoItem : public shell::View {
 public:
  void ShowPlayerInfo();

 protected:
  void OnStart() override;

 private:
  void GetWearEquip() const;
  void SetPetInfo() const;
};

}  // namespace ladle::inventory
