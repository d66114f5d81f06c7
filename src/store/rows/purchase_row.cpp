/*
 * Ties one product to one buy button. A tap hands the sku to the billing manager, whose success
 * callback brings a sku back to be matched, rewarded and shown as bought. The row listens only
 * from OnEnable to OnDisable. SetProduct settles id, sku and table row together before it redraws,
 * so SetData and UpdateHud can rely on all three.
 */
#include "store/rows/purchase_row.h"

#include <utility>

#include "core/billing/billing_manager.h"
#include "core/billing/purchase_reward.h"
#include "core/data/data_mgr.h"
#include "core/tables/data_shop.h"
#include "core/utils/text_utils.h"
#include "engine/scene/node.h"
#include "floor/map/game_mgr.h"

namespace ladle::store {

void PurchaseRow::Load(const engine::Attributes& attributes) {
  purchaseId_ = attributes.Int("purchaseId", purchaseId_);
  sku_ = attributes.Text("sku");
  reusePurchase_ = attributes.Bool("reusePurchase", reusePurchase_);
}

void PurchaseRow::OnCreate() {
  OnClick("btBuy", &PurchaseRow::OnPay);
  SetProduct(purchaseId_, sku_);
}

void PurchaseRow::OnEnable() {
  delivery_ =
      core::BillingManager::paySuccessCallBack().Connect([this](const std::string& sku) { Purchased(sku); });
  UpdateHud();
}

void PurchaseRow::OnDisable() {
  delivery_ = {};
  tick_ = {};
}

void PurchaseRow::TickWhileEnabled(std::function<void()> step) {
  step();
  // There is one slot for the tick, so a second call replaces the first step. The direct call
  // above must come before the move, which gives the function away.
  tick_ = floor::GameMgr::refreshHandle().Connect(std::move(step));
}

void PurchaseRow::SetProduct(int purchaseId, std::string sku) {
  purchaseId_ = purchaseId;
  if (sku.empty()) {
    const core::PurchaseData* product = core::BillingManager::FindById(purchaseId);
    // An id the catalogue does not know leaves the sku empty; the prices are then blank and
    // Purchased ignores the row.
    sku = product ? product->sku : "";
  }
  sku_ = std::move(sku);
  shopData_ = core::DataMgr::dataShop().GetShop(purchaseId_);
  SetData();
  UpdateHud();
}

void PurchaseRow::SetData() {
  const core::PurchaseData* product = core::BillingManager::Find(sku_);
  SetIfThere("tPrice", product ? product->locationDisplayPrice() : "");
  SetIfThere("tOrgPrice", product ? product->locationDisplayOriginalPrice() : "");
  const double discount = shopData_ ? shopData_->Discount : 0;
  if (engine::Node* badge = GetNode().TryFind("goDiscount")) badge->SetActive(discount > 0);
  if (discount > 0) SetIfThere("tDiscount", core::Utils::FormatDiscount(discount));
}

bool PurchaseRow::IsBuyable() const { return reusePurchase_ || !core::DataMgr::IsPurchaseBuy(purchaseId_); }

void PurchaseRow::UpdateHud() {
  const bool isBuyable = IsBuyable();
  SetShown("btBuy", isBuyable);
  if (engine::Node* bought = GetNode().TryFind("btPurchased")) bought->SetActive(!isBuyable);
  if (engine::Node* parent = GetNode().TryFind("viewParent"); parent && !isBuyable) parent->SetActive(false);
}

void PurchaseRow::SetIfThere(std::string_view label, std::string_view text) const {
  if (GetNode().TryFind(label)) SetText(label, text);
}

void PurchaseRow::OnPay() {
  core::BillingManager::OnPay(sku_);
  onClickPurchase.Raise();
}

void PurchaseRow::Purchased(const std::string& sku) {
  // The callback carries the sku of whichever product was paid for, so each row picks out its own.
  if (sku.empty() || sku != sku_) return;
  // The reward may finish after this row is gone, hence the handle instead of a bare this.
  core::IPurchaseReward::GetReward(purchaseId_, sku, [handle = engine::Handle<PurchaseRow>(this)] {
    if (handle) handle->PurchaseSucc();
  });
}

}  // namespace ladle::store
