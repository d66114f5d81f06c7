// Shows the bubble of whichever machine the player taps. At most one is open.
#pragma once

#include "floor/kitchen/machine_ctr.h"
#include "hud/bubbles/machine_unlock_ctr.h"
#include "hud/bubbles/machine_upgrade_ctr.h"
#include "hud/bubbles/view_ctr.h"

namespace ladle::hud {

class ViewMgr : public engine::Component {
 protected:
  void Bind() override;

 private:
  void Toggle(int groupId);

  // False when none was open.
  bool CloseView();
  void Refresh();

  engine::Handle<ViewCtr> viewUnlock_;
  engine::Handle<ViewCtr> viewUpgrade_;
  engine::Handle<MachineUnlockCtr> unlock_;
  engine::Handle<MachineUpgradeCtr> upgrade_;
  engine::Handle<floor::MachineCtr> machine_;  // the one whose bubble is open
};

}  // namespace ladle::hud
