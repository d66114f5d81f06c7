// The chance of each quality, egg and pet food that a kind of box holds.
#pragma once

#include "core/requests/box_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::inventory {

class BoxHelpWindow : public shell::BaseWindow<BoxHelpWindow, core::BoxHelpRequest> {
 protected:
  void Initialized() override;
  void RefreshHud() override;
};

}  // namespace ladle::inventory
