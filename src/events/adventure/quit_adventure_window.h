// Asks before the player leaves a running adventure, which costs no key.
#pragma once

#include "core/requests/event_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::events {

class QuitAdventureWindow : public shell::BaseWindow<QuitAdventureWindow, core::QuitAdventureRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;

 private:
  void Click_Confirm();
};

}  // namespace ladle::events
