/*
 * Ties the vault's card and window classes to their names, which has to happen before those names
 * are used.
 */
#include "progression/vault/register.h"

#include "progression/vault/item_vault_ctr.h"
#include "progression/vault/vault_info_window.h"
#include "progression/vault/vault_window.h"
#include "shell/windows/window_registry.h"

namespace ladle::progression {

void RegisterVault() {
  engine::Templates().Register<ItemVaultCtr>("ItemVaultCtr");
  shell::RegisterWindow<VaultWindow>("VaultWindow");
  // A VaultInfoRequest names a skill, so this window is registered with a function that builds
  // one.
  shell::RegisterWindow<VaultInfoWindow>("VaultInfoWindow",
                                         [] { return core::VaultInfoRequest{core::VaultGroup::TipChance}; });
}

}  // namespace ladle::progression
