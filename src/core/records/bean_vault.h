// The level of each permanent skill of the vault.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/codes/vault_group.h"

namespace ladle::core {

struct VaultAttr {
  VaultGroup id{};
  int lv = 0;  // 0 while it is locked
};
BOOST_DESCRIBE_STRUCT(VaultAttr, (), (id, lv))

class BeanVault {
 public:
  BeanVault();
  void Save() const;

  const std::vector<VaultAttr>& vaultAttrs() const { return attrs_; }
  const VaultAttr* GetBeanVault(VaultGroup group) const;
  int GetVaultSkillLv(VaultGroup group) const;
  // The skill's value at its level.
  float GetVaultVal(VaultGroup group) const;
  // The same for a value that multiplies or divides, where 0 stands for "no effect".
  float GetVaultFactor(VaultGroup group) const;

  // In gems.
  static std::int64_t GetUnlockCost(VaultGroup group);
  // Skills unlock in order; this is the next.
  std::optional<VaultGroup> GetCurrUnlockGroupId() const;
  bool IsAllUnlock() const { return !GetCurrUnlockGroupId(); }

  // These save. Checking the last level and taking the price are the caller's.
  void UpgradeVaultSkill(VaultGroup group);
  void SetVaultSkillLvToMax(VaultGroup group);

 private:
  void CheckNewBean();

  std::vector<VaultAttr> attrs_;
};

}  // namespace ladle::core
