/*
 * Grants a product that was paid for and shows it only once the grant has succeeded. When the
 * product is unknown or the repair fails, ShowWindow goes straight to CheckPayRepair, the same
 * call that WindowHided makes, so one failed id does not stop the asking.
 */
#include "store/purchase/repair_purchase_window.h"

#include "core/billing/billing_manager.h"
#include "core/billing/purchase_reward.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/tables/data_shop.h"
#include "shell/audio/audio_mgr.h"
#include "shell/texts/text.h"
#include "store/purchase/purchase_effects.h"

namespace ladle::store {

void RepairPurchaseWindow::Initialized() {
  SetCanClickShieldClose(false);
  OnClick("btOkay", &RepairPurchaseWindow::CloseWindow);
}

void RepairPurchaseWindow::ShowWindow(const Request& request) {
  // Returns before Repair, so nothing is granted that this window would not show.
  if (IsWindowShowed()) return;
  const core::PurchaseData* product = core::BillingManager::Find(request.sku);
  if (!product || !core::IPurchaseReward::Repair(request.sku)) return core::NativeBridge::CheckPayRepair();
  // Set before the base class shows the window, because RefreshHud finds the name by it.
  purchaseId_ = product->purchaseId;
  SetSprite("iItemIcon", ProductPicture(purchaseId_));
  BaseWindow::ShowWindow(request);
  if (const core::GameDatas::Shop* shop = core::DataMgr::dataShop().GetShop(purchaseId_))
    PlayPurchaseFlies(*shop);
  shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
}

void RepairPurchaseWindow::RefreshHud() {
  const core::GameDatas::Shop* shop = core::DataMgr::dataShop().GetShop(purchaseId_);
  SetText("tInfo", shop ? shell::Text(shop->NameKey) : "");
}

void RepairPurchaseWindow::WindowHided() { core::NativeBridge::CheckPayRepair(); }

}  // namespace ladle::store
