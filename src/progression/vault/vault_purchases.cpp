/*
 * Works out which vault skill can be bought and carries the purchase out. The two Next functions
 * only read the records; the two buying functions call them afresh, compare the price with the
 * player's gems and then run one sequence: gem event, payment, level event, change notices. The
 * notices come after the payment, so whoever reads the records on hearing them finds the new level
 * and balance. The returned purchase tells the caller what was bought.
 */
#include "progression/vault/vault_purchases.h"

#include "core/analytics/attribution.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/records/bean_vault.h"
#include "core/tables/data_vault.h"

namespace ladle::progression {
namespace {

using core::ChangeNotify;
using core::ChangeNotifys;
using core::DataMgr;

// The level and the gems that paid for it are stored together.
void Pay(const VaultPurchase& purchase) {
  // The balance is not checked here: both callers have compared it with the price first, so 50
  // gems at a price of 50 leave 0.
  DataMgr::SetPlayerGems(DataMgr::PlayerGems() - purchase.price);
  DataMgr::beanVault().UpgradeVaultSkill(purchase.group);
  DataMgr::beanPlayer().Save();
}

// The level is read from the record rather than passed in, so this has to follow Pay for the event
// to carry the level after the purchase.
void ReportLevel(const VaultPurchase& purchase, const char* action) {
  core::OrkMgr::Event_vault_up(action, DataMgr::dataVault().GetName(purchase.group),
                               DataMgr::beanVault().GetVaultSkillLv(purchase.group),
                               static_cast<double>(purchase.price));
}

}  // namespace

std::optional<VaultPurchase> NextVaultUnlock() {
  const auto group = DataMgr::beanVault().GetCurrUnlockGroupId();
  if (!group) return std::nullopt;
  return VaultPurchase{*group, core::BeanVault::GetUnlockCost(*group)};
}

std::optional<VaultPurchase> NextVaultLevel(core::VaultGroup group) {
  const int level = DataMgr::beanVault().GetVaultSkillLv(group);
  // Level 0 means still locked, which is left to the unlock path. With a last level of 5, level 4
  // still has a price and level 5 gives nothing.
  if (level == 0 || level >= DataMgr::dataVault().GetMaxLv(group)) return std::nullopt;
  // The cost is looked up by the level held now, not the one being bought: going from 3 to 4 asks
  // for the cost at 3.
  return VaultPurchase{group, DataMgr::dataVault().GetSkillCost(group, level)};
}

std::optional<VaultPurchase> UnlockNextVaultSkill() {
  const auto purchase = NextVaultUnlock();
  if (!purchase || DataMgr::PlayerGems() < purchase->price) return std::nullopt;
  // The free first skill is what the vault's arrows lead to: once it is unlocked they have done their work.
  if (purchase->price == 0) core::guide::GuideVault.Set(1);
  core::OrkMgr::Event_gem_use(core::OrkGemType::vault_unlock, static_cast<double>(purchase->price));
  Pay(*purchase);
  ReportLevel(*purchase, "unlock");
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::GemChange);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::RefreshAdBoost);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::UpgradeVault);
  // The next guest served is sure of a tip, to show what was bought.
  if (purchase->price == 0) core::guide::guideFirsTip() = true;
  return purchase;
}

std::optional<VaultPurchase> UpgradeVaultSkill(core::VaultGroup group) {
  const auto purchase = NextVaultLevel(group);
  if (!purchase || DataMgr::PlayerGems() < purchase->price) return std::nullopt;
  if (purchase->price == 0) core::guide::GuideVault.Set(1);
  core::OrkMgr::Event_gem_use(core::OrkGemType::vault_up, static_cast<double>(purchase->price));
  Pay(*purchase);
  ReportLevel(*purchase, "upgrade");
  // A free level still sends the gem event above, with an amount of 0, but does not count as gem
  // use for attribution.
  if (purchase->price > 0) {
    core::OrkMgr::OnAttributionEvent48HNormalMode(core::Attribution::Event_1_48h_use_gem_vault_up);
  }
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::RefreshAdBoost);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::GemChange);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::UpgradeVault);
  if (group == core::VaultGroup::GuestSpeed) ChangeNotify::OnDataChangeHandle(ChangeNotifys::GuestSpeedUp);
  return purchase;
}

}  // namespace ladle::progression
