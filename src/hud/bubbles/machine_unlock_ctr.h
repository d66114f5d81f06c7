// The contents of the bubble that sells a machine.
#pragma once

#include "floor/kitchen/machine_ctr.h"
#include "shell/windows/view.h"

namespace ladle::hud {

class MachineUnlockCtr : public shell::View {
 public:
  void Show(floor::MachineCtr& machine);
  void RefreshUnlockData() const;

 protected:
  void Bind() override;

 private:
  engine::Handle<floor::MachineCtr> machine_;
};

}  // namespace ladle::hud
