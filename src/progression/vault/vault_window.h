// The vault: a card for each permanent skill, and below them the button that unlocks the next.
#pragma once

#include <vector>

#include "core/requests/feature_requests.h"
#include "progression/vault/item_vault_ctr.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

// Attributes: lockHeight, unlockHeight, the list's height with and without the unlock button.
class VaultWindow : public shell::BaseWindow<VaultWindow, core::VaultRequest> {
 public:
  void RefreshItems();

 protected:
  void Load(const engine::Attributes& attributes) override;
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;
  void RefreshHud() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;

 private:
  void Click_UnlockVault();

  float lockHeight_ = 0;
  float unlockHeight_ = 0;
  std::vector<engine::Handle<ItemVaultCtr>> itemVaults_;
};

}  // namespace ladle::progression
