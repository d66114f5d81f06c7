/*
 * Keeps one level for each vault skill in a list whose order is also the order of unlocking. At
 * construction the list is matched to the table, and afterwards only levels change, each change
 * being saved at once. Values and costs are looked up in the table by group and level.
 */
#include "core/records/bean_vault.h"

#include "core/analytics/ork_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/records/beans.h"
#include "core/tables/data_vault.h"
#include "core/utils/find_first.h"

namespace ladle::core {

namespace {

constexpr std::string_view kVaultKey = "BeanVault";

// Fills a fresh record only. The table's row order becomes the unlocking order.
void LockAllSkills(std::vector<VaultAttr>& attrs) {
  for (const auto& row : DataMgr::dataVault().vaults()) attrs.push_back({.id = row.Group});
}

// Attribution follows the vault in two places only: the first weekly event and the fourth restaurant.
void ReportVaultUpgrade(int levelBefore) {
  // While an event runs, the normal city is not considered, even if it stands at the fourth
  // restaurant. Scenes count from 0, hence the 3.
  if (GameEventMgr::InEvent.Get()) {
    if (GameEventMgr::EventCity.Get() != -1) return;
    OrkMgr::SetSafeCtrStateForEvent1(levelBefore);
    OrkMgr::OnAttributionSafeAndUpgrade(0);
  } else if (DataMgr::CurrCity() == 0 && DataMgr::CurrScene() == 3) {
    OrkMgr::SetSafeCtrStateForC1S4(levelBefore);
    for (const int milestone : {0, 2, 3}) OrkMgr::OnAttributionSafeAndUpgrade(milestone);
  }
}

}  // namespace

BeanVault::BeanVault() : attrs_(LoadAttribute<std::vector<VaultAttr>>(kVaultKey, LockAllSkills)) {
  CheckNewBean();
}

// Unknown skills go first, so that a highest level is asked only for groups the table has. Missing
// skills join at the end and so unlock after the locked ones already stored.
void BeanVault::CheckNewBean() {
  DropUnknown(
      kVaultKey, "vault skill", attrs_,
      [](const VaultAttr& attr) { return DataMgr::dataVault().GetVaultData(attr.id) != nullptr; },
      &VaultAttr::id);
  for (VaultAttr& attr : attrs_) {
    attr.lv = ClampStored(kVaultKey, fmt::format("a level of vault skill {}", static_cast<int>(attr.id)),
                          attr.lv, 0, DataMgr::dataVault().GetMaxLv(attr.id));
  }
  // Counted after the drop. If one of five entries is dropped and one added, 4 becomes 5 and the
  // list is saved; a count taken earlier would see no change.
  const std::size_t storedCount = attrs_.size();
  for (const auto& row : DataMgr::dataVault().vaults()) {
    if (GetBeanVault(row.Group)) continue;
    attrs_.push_back({.id = row.Group});
    base::LogInfo("有新的数据需要添加到Bean id={}", static_cast<int>(row.Group));
  }
  if (attrs_.size() != storedCount) Save();
}

void BeanVault::Save() const { SaveAttribute(kVaultKey, attrs_); }

const VaultAttr* BeanVault::GetBeanVault(VaultGroup group) const {
  return FindFirst(attrs_, &VaultAttr::id, group);
}

int BeanVault::GetVaultSkillLv(VaultGroup group) const {
  const VaultAttr* attr = GetBeanVault(group);
  return attr ? attr->lv : 0;
}

float BeanVault::GetVaultVal(VaultGroup group) const {
  return static_cast<float>(DataMgr::dataVault().GetSkillValue(group, GetVaultSkillLv(group)));
}

// 1 leaves a product or quotient as it is, where a plain 0 would wipe out the one and break the
// other.
float BeanVault::GetVaultFactor(VaultGroup group) const {
  const float value = GetVaultVal(group);
  return value == 0 ? 1 : value;
}

std::int64_t BeanVault::GetUnlockCost(VaultGroup group) {
  return DataMgr::dataVault().GetSkillCost(group, 0);
}

// With levels 2, 1, 0, 0 this gives the third skill. Empty means that none is locked.
std::optional<VaultGroup> BeanVault::GetCurrUnlockGroupId() const {
  const VaultAttr* locked = FindFirst(attrs_, &VaultAttr::lv, 0);
  if (!locked) return std::nullopt;
  return locked->id;
}

// The level is stored before the report, which is given the old one: unlocking goes from 0 to 1
// and reports 0. No upper limit is checked here.
void BeanVault::UpgradeVaultSkill(VaultGroup group) {
  VaultAttr* attr = FindFirst(attrs_, &VaultAttr::id, group);
  if (!attr) return;
  const int levelBefore = attr->lv++;
  Save();
  ReportVaultUpgrade(levelBefore);
}

void BeanVault::SetVaultSkillLvToMax(VaultGroup group) {
  VaultAttr* attr = FindFirst(attrs_, &VaultAttr::id, group);
  if (!attr) return;
  attr->lv = DataMgr::dataVault().GetMaxLv(group);
  Save();
}

}  // namespace ladle::core
