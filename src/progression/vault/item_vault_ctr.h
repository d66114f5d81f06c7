// One skill's card in the vault: its icon and level, greyed and shut while it is locked.
#pragma once

#include <cstdint>
#include <string>

#include "base/signal.h"
#include "core/codes/vault_group.h"
#include "shell/windows/view.h"

namespace ladle::progression {

class ItemVaultCtr : public shell::View {
 public:
  void SetData(core::VaultGroup group);
  core::VaultGroup groupId() const { return groupId_; }

  void RefreshData();
  // Shrinks, and comes back unlocked.
  void SetUnlock();

 protected:
  void Bind() override;
  void OnEnable() override { RefreshData(); }

 private:
  void RefreshArrow() const;

  core::VaultGroup groupId_{};
  bool isSet_ = false;
  base::Subscription upgradeVault_;
};

// The level as the cards and the details show it.
std::string VaultLevelText(core::VaultGroup group);

// A price in gems on the kit's price button, or "Free"; it can be pressed while the gems cover it.
void ShowVaultPrice(engine::Node& button, std::int64_t price);

}  // namespace ladle::progression
