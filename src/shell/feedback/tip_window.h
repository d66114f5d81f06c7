// Shows one message.
#pragma once

#include "core/requests/tip_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::shell {

class TipWindow : public BaseWindow<TipWindow, core::TipWindowRequest> {
 public:
  // The shield and open-window settings go in before the base call, so they are in place when the
  // window is shown.
  void ShowWindow(const Request& request) override {
    SetCanClickShieldClose(request.canClickBack);
    SetAddOpenWindow(request.addOpenWindow);
    BaseWindow::ShowWindow(request);
  }

 protected:
  void OnShowSetData(const Request& request) override {
    SetText("tInfo", request.text);
    // Follows the same flag as the shield, so canClickBack false takes away both ways out.
    SetShown("btClose", request.canClickBack);
  }
};

}  // namespace ladle::shell
