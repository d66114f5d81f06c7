// The event merchant: the week's stock for merchant gems, free merchant gems for ads, the time left, and
// the weekly event's medals.
#pragma once

#include "base/signal.h"
#include "core/requests/event_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class MerchantWindow : public shell::BaseWindow<MerchantWindow, core::MerchantRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;
  void WindowHided() override;
  void RefreshHud() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;

 private:
  void BuildCards();
  void Timer();
  void Click_GetFreeGems();

  base::Subscription timer_;
};

// Offers the free merchant gems to a player who left the merchant empty-handed.
class FreeGreenGemWindow : public shell::BaseWindow<FreeGreenGemWindow, core::FreeGreenGemRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
};

}  // namespace ladle::progression
