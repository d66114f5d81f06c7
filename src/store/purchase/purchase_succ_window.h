// What a purchase brought, which is the player's already. Confirming it, by `btOkay` or the back key, runs
// what follows once: boxes open and icons fly. Neither the shade nor a close button lets it be skipped. A
// product delivered while it shows waits for it, and shows next.
#pragma once

#include <deque>
#include <functional>

#include "core/requests/store_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::store {

class PurchaseSuccWindow : public shell::BaseWindow<PurchaseSuccWindow, core::PurchaseSuccRequest> {
 public:
  // Queued while it is open.
  void ShowWindow(const Request& request) override;
  void CloseWindow() override;

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void RefreshHud() override;

 private:
  int purchaseId_ = 0;
  std::function<void()> actionPurchaseSucc_;
  std::deque<Request> waiting_;
};

}  // namespace ladle::store
