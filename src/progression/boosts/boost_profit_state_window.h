// Lists what multiplies the restaurant's profit just now, and for how much longer.
#pragma once

#include "core/requests/progression_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class BoostProfitStateWindow
    : public shell::BaseWindow<BoostProfitStateWindow, core::BoostProfitStateRequest> {
 protected:
  void OnShowSetData(const Request& request) override;
  void WindowHided() override { tick_ = {}; }

 private:
  void RefreshTimers() const;

  base::Subscription tick_;
};

}  // namespace ladle::progression
