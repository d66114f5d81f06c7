// Buying the vault's skills with gems: the next one to unlock, then level after level.
#pragma once

#include <cstdint>
#include <optional>

#include "core/codes/vault_group.h"

namespace ladle::progression {

struct VaultPurchase {
  core::VaultGroup group{};
  std::int64_t price = 0;
};

// The skill that the unlock button would unlock, and its price; nothing once all are unlocked.
std::optional<VaultPurchase> NextVaultUnlock();
// The price of the skill's next level; nothing while it is locked or at its last level.
std::optional<VaultPurchase> NextVaultLevel(core::VaultGroup group);

// Each checks again, takes the gems and stores the level and the gems in the same frame. Nothing changes
// when it is out of reach.
std::optional<VaultPurchase> UnlockNextVaultSkill();
std::optional<VaultPurchase> UpgradeVaultSkill(core::VaultGroup group);

}  // namespace ladle::progression
