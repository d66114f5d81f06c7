// The day's free box: the first costs nothing, the next few an ad each.
#pragma once

#include "core/requests/box_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::inventory {

class FreeBoxWindow : public shell::BaseWindow<FreeBoxWindow, core::FreeBoxRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;

 private:
  void Click_AdsClaim();
  void GetReward(bool isFree);
};

}  // namespace ladle::inventory
