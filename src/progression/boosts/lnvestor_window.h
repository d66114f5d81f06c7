// The investor's offer. He leaves when it closes, taken or not.
#pragma once

#include "progression/boosts/investor_gift.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class LnvestorWindow : public shell::BaseWindow<LnvestorWindow, core::InvestorRequest> {
 protected:
  void Initialized() override { OnClick("btClaim", &LnvestorWindow::Click_Claim); }
  void OnShowSetData(const Request& request) override;
  void WindowHided() override;

 private:
  void Click_Claim();
  void OnAdWatched();

  InvestorGift gift_;
};

}  // namespace ladle::progression
