// The component behind one buy button that costs real money. It shows the product's price, starts the
// purchase, delivers it while it is live, and switches between buying and bought.
//
// Attributes: purchaseId; sku (by default the catalogue's for the purchase id); reusePurchase, which a
// product that is sold again and again must have. Nodes: btBuy; optional btPurchased, viewParent, tPrice,
// tOrgPrice, goDiscount with tDiscount.
#pragma once

#include <functional>
#include <string>

#include "base/signal.h"
#include "core/tables/rows/store_rows.h"
#include "shell/windows/view.h"

namespace ladle::store {

class PurchaseRow : public shell::View {
 public:
  int PurchaseId() const { return purchaseId_; }
  const std::string& Sku() const { return sku_; }

  // A tap on its buy button, for the window that holds it.
  base::Signal<> onClickPurchase;

  // The buy or the bought state.
  virtual void UpdateHud();

 protected:
  void Load(const engine::Attributes& attributes) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Fills in what it shows, once its product is known.
  virtual void SetData();
  virtual bool IsBuyable() const;
  // After the success window.
  virtual void PurchaseSucc() { UpdateHud(); }

  // Sets the product, which may change with the event that runs.
  void SetProduct(int purchaseId, std::string sku);
  const core::GameDatas::Shop* ShopData() const { return shopData_; }
  bool ReusePurchase() const { return reusePurchase_; }
  void SetIfThere(std::string_view label, std::string_view text) const;
  // Runs now, and on the floor's half-second tick until the row is disabled.
  void TickWhileEnabled(std::function<void()> step);

 private:
  void OnPay();
  void Purchased(const std::string& sku);

  int purchaseId_ = 0;
  std::string sku_;
  bool reusePurchase_ = false;
  const core::GameDatas::Shop* shopData_ = nullptr;
  base::Subscription delivery_;
  base::Subscription tick_;
};

}  // namespace ladle::store
