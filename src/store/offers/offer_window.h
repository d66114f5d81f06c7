// What the pop-up offers share: they close when anything is bought (the daily packs excepted), count down to
// their offer's end and close there, and report their life to analytics under the products they track.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "core/analytics/ork_mgr.h"
#include "core/billing/billing_manager.h"
#include "core/native/native_bridge.h"
#include "core/utils/time_utils.h"
#include "floor/map/game_mgr.h"
#include "shell/windows/base_window.h"
#include "store/rows/purchase_row.h"

namespace ladle::store {

template <class T, class RequestType>
class OfferWindow : public shell::BaseWindow<T, RequestType> {
 protected:
  using Base = shell::BaseWindow<T, RequestType>;

  // The products whose clicks and purchases it reports; none for a window that reports nothing.
  virtual bool Tracks(int /*purchaseId*/) const { return false; }
  // The ids that its showing and hiding are reported under.
  virtual std::vector<std::string> ExposedIds() const { return {}; }
  virtual bool ReportsQuit() const { return true; }
  virtual bool ClosesOnPurchase() const { return true; }
  // The end of the offer, if it counts down; the countdown is "tTimes", in "viewTimes".
  virtual std::optional<base::DateTime> OfferEnd() const { return std::nullopt; }
  virtual std::string FormatTime(base::TimeSpan left) const { return core::Utils::GetFormatTime(left); }

  void Initialized() override {
    for (PurchaseRow* row : this->GetNode().template GetAll<PurchaseRow>()) {
      this->Keep(row->onClickPurchase.Connect([this, row] { ClickPurchase(row->PurchaseId(), row->Sku()); }));
    }
    this->Keep(core::BillingManager::onPurchaseSucc().Connect(
        [this](const core::PurchaseData& product) { PurchaseSucc(product); }));
  }

  void OnShowSetData(const RequestType&) override {
    dtPopPack_ = core::NativeBridge::Now();
    for (const std::string& id : ExposedIds()) core::OrkMgr::Event_pop_pack(core::Behavior::expo, id, 0);
    if (engine::Node* times = this->GetNode().TryFind("viewTimes")) times->SetActive(OfferEnd().has_value());
    if (!OfferEnd()) return;
    RefreshTimer();
    tick_ = floor::GameMgr::refreshHandle().Connect([this] { RefreshTimer(); });
  }

  void WindowHided() override {
    tick_ = {};
    if (!ReportsQuit()) return;
    for (const std::string& id : ExposedIds())
      core::OrkMgr::Event_pop_pack(core::Behavior::quit, id, Seconds());
  }

  void OnDataModifyNotify(core::ChangeNotifys kind) override {
    if (kind == core::ChangeNotifys::PurchaseSuccess && ClosesOnPurchase() && this->IsWindowShowed())
      this->CloseWindow();
  }

  int Seconds() const {
    return static_cast<int>(std::floor((core::NativeBridge::Now() - dtPopPack_).TotalSeconds()));
  }

 private:
  void ClickPurchase(int purchaseId, const std::string& sku) {
    if (!this->IsWindowShowed() || !Tracks(purchaseId)) return;
    isClickPurchase_ = true;
    core::OrkMgr::Event_pop_pack(core::Behavior::click, sku, Seconds());
  }

  void PurchaseSucc(const core::PurchaseData& product) {
    if (!isClickPurchase_ || !Tracks(product.purchaseId)) return;
    isClickPurchase_ = false;
    core::OrkMgr::Event_pop_pack(core::Behavior::purchase, product.sku, Seconds());
  }

  void RefreshTimer() {
    const base::TimeSpan left = *OfferEnd() - core::NativeBridge::Now();
    if (left <= base::TimeSpan()) {
      tick_ = {};
      if (this->IsWindowShowed()) this->CloseWindow();
      return;
    }
    this->SetText("tTimes", FormatTime(left));
  }

  base::DateTime dtPopPack_;
  bool isClickPurchase_ = false;
  base::Subscription tick_;
};

}  // namespace ladle::store
