// The speed-up robot's offer: one ad makes the staff work faster for a minute.
#pragma once

#include "core/requests/floor_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::store {

class SpeedUpWindow : public shell::BaseWindow<SpeedUpWindow, core::SpeedUpRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request&) override;
  void WindowHided() override;

 private:
  void Click_Claim();
};

}  // namespace ladle::store
