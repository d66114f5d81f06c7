// The piggy bank as the shop and its own window show it: the jar, how full it is, and its product.
#pragma once

#include <string>

#include "base/date_time.h"
#include "base/signal.h"
#include "core/analytics/analytics_codes.h"
#include "core/requests/progression_requests.h"
#include "core/requests/store_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::store {

// Nodes: btBuy, tPrice, tOrgPrice, iProgress with rectStartLine, tCurrGems, tGemsMin, tGemsMax, goDiscount
// with tDiscount, pigAnim, btHelp.
class ItemPiggyBankCtr : public shell::View {
 public:
  void UpdateHud();
  void OrkPopPack(core::Behavior behavior);
  const std::string& Sku() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { delivery_ = {}; }

 private:
  void OnPay();
  void Purchased(const std::string& sku);

  base::DateTime dtPopPack_;
  base::Subscription delivery_;
};

class PiggyBankWindow : public shell::BaseWindow<PiggyBankWindow, core::PiggyBankRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request&) override;
  void RefreshHud() override;
  void WindowHided() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;
};

class PiggyBankHelpWindow : public shell::BaseWindow<PiggyBankHelpWindow, core::PiggyBankHelpRequest> {};

}  // namespace ladle::store
