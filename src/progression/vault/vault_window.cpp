/*
 * Shows a card for each vault skill and keeps the cards, the unlock button and the list's height
 * in step with the records. Buying is left to UnlockNextVaultSkill; the UpgradeVault and GemChange
 * notices arrive in OnDataModifyNotify and lead to RefreshHud. The click handler therefore redraws
 * nothing itself and only tells the bought skill's card.
 */
#include "progression/vault/vault_window.h"

#include "core/data/data_mgr.h"
#include "core/records/bean_vault.h"
#include "engine/templates/templates.h"
#include "engine/ui/scroll_view.h"
#include "progression/vault/vault_purchases.h"

namespace ladle::progression {

using core::DataMgr;

void VaultWindow::Load(const engine::Attributes& attributes) {
  BaseWindow::Load(attributes);
  lockHeight_ = attributes.Float("lockHeight", 1065);
  unlockHeight_ = attributes.Float("unlockHeight", 1250);
}

void VaultWindow::Initialized() {
  OnClick("btUnlock", &VaultWindow::Click_UnlockVault);
  // The cards are made once, in the record's order, and kept in itemVaults_; later refreshes reuse
  // them.
  for (const core::VaultAttr& skill : DataMgr::beanVault().vaultAttrs()) {
    engine::Node& card = engine::Instantiate("ItemVaultCtr", Find("scrollRect/cards"), false);
    itemVaults_.emplace_back(card.Get<ItemVaultCtr>())->SetData(skill.id);
  }
}

void VaultWindow::OnShowSetData(const Request& /*request*/) {
  auto& scrollRect = Find<engine::ScrollView>("scrollRect");
  scrollRect.Content().SetAnchoredPosition({});
  // Scrolling stays locked in both directions until WindowShowed frees the vertical one.
  scrollRect.SetAxes(false, false);
}

void VaultWindow::WindowShowed() { Find<engine::ScrollView>("scrollRect").SetAxes(false, true); }

void VaultWindow::RefreshHud() {
  const auto unlock = NextVaultUnlock();
  SetShown("viewButton", unlock.has_value());
  // While something is left to unlock the list is shorter, 1065 by default against 1250.
  Find("scrollRect").SetHeight(unlock ? lockHeight_ : unlockHeight_);
  RefreshItems();
  if (!unlock) return;
  ShowVaultPrice(Find("btUnlock"), unlock->price);
}

void VaultWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  if (kind == core::ChangeNotifys::UpgradeVault || kind == core::ChangeNotifys::GemChange) RefreshHud();
}

void VaultWindow::RefreshItems() {
  for (const auto& card : itemVaults_) card->RefreshData();
}

void VaultWindow::Click_UnlockVault() {
  const auto bought = UnlockNextVaultSkill();
  if (!bought) return;
  for (const auto& card : itemVaults_) {
    if (card->groupId() == bought->group) card->SetUnlock();
  }
}

}  // namespace ladle::progression
