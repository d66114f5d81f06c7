/*
 * Fills the bubble for one machine and hands a tap on its button to that machine. Show has to come
 * first, since the other methods work on the machine it stores.
 */
#include "hud/bubbles/machine_unlock_ctr.h"

#include "core/data/data_mgr.h"
#include "core/tables/data_machine.h"
#include "shell/widgets/price_button.h"

namespace ladle::hud {

void MachineUnlockCtr::Bind() {
  OnClick("btUnlock", [this] { machine_->ClickUnlock(); });
}

void MachineUnlockCtr::Show(floor::MachineCtr& machine) {
  machine_ = machine;
  SetSprite("cell/iIcon", machine.FoodIcon());
  RefreshUnlockData();
}

// Also run while the bubble is open, because a change of gold can make the price affordable or
// not.
void MachineUnlockCtr::RefreshUnlockData() const {
  const int group = machine_->groupId();
  SetText("tFoodName", core::DataMgr::dataMachine().GetMachineName(group));
  Find<shell::PriceButton>("btUnlock")
      .SetPrice(floor::GetUpgradeCost(group).ToFormatString(), floor::CanAffordMachine(group));
}

}  // namespace ladle::hud
