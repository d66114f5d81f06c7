// The current city's pass: its ladder of levels, each with a free and a gold reward, the player's progress,
// the city's outfit on a character, and the gold pass for sale.
#pragma once

#include <string>
#include <vector>

#include "base/signal.h"
#include "core/requests/progression_requests.h"
#include "engine/runtime/host.h"
#include "engine/runtime/routine.h"
#include "inventory/rewards/item_pass_ctr.h"
#include "shell/windows/base_window.h"

namespace ladle::store {

class PassWindow : public shell::BaseWindow<PassWindow, core::PassRequest> {
 public:
  // The product of the current city's gold pass.
  static std::string Sku();

 protected:
  void Initialized() override;
  void OnShowSetData(const Request&) override;
  void WindowShowed() override;
  void RefreshHud() override;
  void OnDestroy() override;

 private:
  engine::Routine BuildRows();
  void OnPay();
  void Purchased(const std::string& sku);
  void LocationReward();
  void DressCharacter();

  std::vector<engine::Handle<inventory::ItemPassCtr>> itemPassCtrs_;
  base::Subscription delivery_;
  // Builds the rows whether or not the window shows.
  engine::Host builder_;
};

}  // namespace ladle::store
