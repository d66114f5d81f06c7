// A product that was paid for and never delivered. It is granted as the window opens, so that nothing can
// lose it again; the window says what came, and asks for the next one as it hides.
#pragma once

#include <string>

#include "core/requests/native_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::store {

class RepairPurchaseWindow : public shell::BaseWindow<RepairPurchaseWindow, core::PurchaseRepairRequest> {
 public:
  void ShowWindow(const Request& request) override;

 protected:
  void Initialized() override;
  void RefreshHud() override;
  void WindowHided() override;

 private:
  int purchaseId_ = -1;
};

}  // namespace ladle::store
