// The summer pass: a ladder of levels with a free, a silver and a gold reward each, the experience bar, the
// silver and gold tracks for sale, the next level for gems, and the time the event has left.
#pragma once

#include <vector>

#include "base/signal.h"
#include "core/requests/event_requests.h"
#include "core/summer/summer_pass_claim.h"
#include "engine/runtime/host.h"
#include "engine/runtime/routine.h"
#include "events/summer/item_summer_pass_ctr.h"
#include "shell/windows/base_window.h"

namespace ladle::events {

class SummerPassWindow : public shell::BaseWindow<SummerPassWindow, core::SummerPassRequest> {
 public:
  void RefreshHud() override;

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;
  void OnBeforeHide() override;
  void WindowHided() override;
  void OnDestroy() override;

 private:
  engine::Routine BuildRows();
  void LocationReward();
  void RefreshTimer();
  void OnPay(int passType);
  void Purchased(const std::string& sku);
  void Click_Show_GemRedeemExp();
  void Click_RedeemExp();

  std::vector<engine::Handle<ItemSummerPassCtr>> itemPassCtrs_;
  int tempBuyPassType_ = 0;
  core::SummerPassRedeem redeem_;
  base::Subscription delivery_;
  base::Subscription timer_;
  // Builds the rows whether or not the window shows.
  engine::Host builder_;
};

}  // namespace ladle::events
