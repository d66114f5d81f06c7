// The permanent skills of the vault, and their levels.
#pragma once

#include <string>
#include <vector>

#include "core/codes/vault_group.h"
#include "core/tables/keyed_rows.h"
#include "core/tables/rows/progression_rows.h"

namespace ladle::core {

class DataVault {
 public:
  DataVault();

  const std::vector<GameDatas::Vault>& vaults() const { return vaults_.All(); }
  const GameDatas::Vault* GetVaultData(VaultGroup group) const {
    return vaults_.Find(static_cast<int>(group));
  }
  int GetMaxLv(VaultGroup group) const { return Row(group).MaxLv; }
  int GetType(VaultGroup group) const { return Row(group).Type; }
  const std::string& GetSkillInfo(VaultGroup group) const { return Row(group).SkillInfo; }
  const std::string& GetInfo(VaultGroup group) const { return Row(group).Info; }
  const std::string& GetVaultIcon(VaultGroup group) const { return Row(group).Icon; }
  // In English whatever the game's language: this name goes to analytics.
  std::string GetName(VaultGroup group) const;

  std::vector<const GameDatas::VaultSkill*> GetSkillsData(VaultGroup group) const;
  const GameDatas::VaultSkill* GetSkillData(VaultGroup group, int level) const;
  double GetSkillValue(VaultGroup group, int level) const;
  // The gems that take the skill from `level` to the next.
  std::int64_t GetSkillCost(VaultGroup group, int level) const;

 private:
  const GameDatas::Vault& Row(VaultGroup group) const;

  KeyedRows<GameDatas::Vault> vaults_;
  KeyedRows<GameDatas::VaultSkill> skills_;
};

}  // namespace ladle::core
