// The two windows that tell the player of somewhere new.
#pragma once

#include "core/requests/progression_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

// The welcome after a flight.
class NewCityWindow : public shell::BaseWindow<NewCityWindow, core::NewCityRequest> {
 protected:
  void Initialized() override;
  void RefreshHud() override;
};

// Announces the endless mode, or a city that an update has added.
class EndlessTipsWindow : public shell::BaseWindow<EndlessTipsWindow, core::EndlessTipsRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
};

}  // namespace ladle::progression
