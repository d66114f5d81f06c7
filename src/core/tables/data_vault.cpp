/*
 * Keeps the vault's groups in one table and the levels of their skills in another. A skill level
 * is found through a key packed from group and level, while the list of a group's levels comes
 * from a scan in table order.
 */
#include "core/tables/data_vault.h"

#include "core/tables/table_loader.h"
#include "core/texts/language_mgr.h"

namespace ladle::core {

using GameDatas::Vault;
using GameDatas::VaultSkill;

DataVault::DataVault()
    : vaults_(LoadDatas<Vault>(), [](const Vault& row) { return static_cast<int>(row.Group); }),
      skills_(LoadDatas<VaultSkill>("Vault/VaultSkill"),
              [](const VaultSkill& row) { return PairKey(static_cast<int>(row.Group), row.Level); }) {}

const Vault& DataVault::Row(VaultGroup group) const { return Required(GetVaultData(group)); }

std::string DataVault::GetName(VaultGroup group) const {
  return LanguageMgr::GetText(GameLanguage::English, Row(group).Name);
}

std::vector<const VaultSkill*> DataVault::GetSkillsData(VaultGroup group) const {
  // A group without skill rows gives an empty list. The pointers lead into skills_ and must not
  // outlive this object.
  return skills_.Where([group](const VaultSkill& row) { return row.Group == group; });
}

const VaultSkill* DataVault::GetSkillData(VaultGroup group, int level) const {
  // The level is not clamped: one past the last gives null.
  return skills_.Find(PairKey(static_cast<int>(group), level));
}

double DataVault::GetSkillValue(VaultGroup group, int level) const {
  return Required(GetSkillData(group, level)).SkillValue;
}

std::int64_t DataVault::GetSkillCost(VaultGroup group, int level) const {
  return Required(GetSkillData(group, level)).Cost;
}

}  // namespace ladle::core
