// Tells where a locked equipment slot unlocks.
#pragma once

#include "core/requests/progression_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class EquipLockTipWindow : public shell::BaseWindow<EquipLockTipWindow, core::EquipLockTipRequest> {
 protected:
  void RefreshHud() override;
};

}  // namespace ladle::progression
