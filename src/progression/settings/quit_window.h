// Asks before the back key closes the game.
#pragma once

#include "shell/windows/base_window.h"
#include "shell/windows/shell_requests.h"

namespace ladle::progression {

class QuitWindow : public shell::BaseWindow<QuitWindow, shell::QuitRequest> {
 protected:
  void Initialized() override;
};

}  // namespace ladle::progression
