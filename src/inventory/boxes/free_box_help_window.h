// The odds of every level of the free box, scrolled to the player's.
#pragma once

#include "core/requests/box_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::inventory {

class FreeBoxHelpWindow : public shell::BaseWindow<FreeBoxHelpWindow, core::FreeBoxHelpRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;
};

}  // namespace ladle::inventory
