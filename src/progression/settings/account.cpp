/*
 * Carries out three account actions for the settings page. RenamePlayer filters, stores and saves
 * a name. RestorePurchases compares the store's history with the shop table and the bought marks,
 * and passes what is missing to GrantRestored, which looks it up in kRestoredGrants and hands pack
 * entries to GrantPackEntry. BeginAccountDeletion sets a flag, halts game time and leaves the rest
 * to the native layer.
 */
#include "progression/settings/account.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "core/billing/billing_manager.h"
#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_player.h"
#include "core/records/bean_vault.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "core/tables/data_shop.h"
#include "engine/runtime/runtime.h"

namespace ladle::progression {

using core::DataMgr;

namespace {

// Restoring skips shop rows with this Reuse value, even when the history lists them.
constexpr int kConsumableReuse = 1;
constexpr int kEquipmentEntry = -1;

// What a product brings back beside its bought mark.
struct RestoredGrant {
  int purchaseId;
  bool packContents = false;
  bool noAds = false;
  int workerLv = 0;
};

constexpr std::array<RestoredGrant, 9> kRestoredGrants{{
    {.purchaseId = 10, .packContents = true},  // starter pack
    {.purchaseId = 11, .packContents = true},  // closet pack
    {.purchaseId = 12, .packContents = true},  // epic pack
    {.purchaseId = 13, .packContents = true, .noAds = true},
    {.purchaseId = 39, .workerLv = 1},
    {.purchaseId = 40, .workerLv = 2},
    {.purchaseId = 41, .workerLv = 3},
    {.purchaseId = 42, .workerLv = 4},
    {.purchaseId = 43, .workerLv = 4},  // all levels at once
}};

// "-1,<equipment id>" or "<box type>,<count>".
void GrantPackEntry(std::string_view entry) {
  const std::vector<std::string> fields = base::Split(entry, ',');
  if (fields.size() < 2) return;
  const auto kind = base::TryParseInt(fields[0]);
  const auto value = base::TryParseInt(fields[1]);
  // An entry with too few fields, or with text that is not a number, is skipped, and the rest of
  // the pack is still granted.
  if (!kind || !value) return;

  // A kind that is neither a box nor equipment, or an equipment id without a row, grants nothing.
  const auto box = static_cast<core::BoxType>(*kind);
  if (box == core::BoxType::SmallBox || box == core::BoxType::BigBox) {
    DataMgr::SetBoxNum(box, DataMgr::BoxNum(box) + *value);
  } else if (const auto* row = *kind == kEquipmentEntry ? DataMgr::dataEquip().GetEquip(*value) : nullptr) {
    DataMgr::beanEquip().AddNewEquip(*row, /*isBlueprint=*/false);
    DataMgr::beanEquip().Save();
  }
}

void GrantRestored(const core::GameDatas::Shop& row) {
  const auto grant = std::ranges::find(kRestoredGrants, row.Group, &RestoredGrant::purchaseId);
  // A product outside the table brings back just its bought mark, which RestorePurchases has
  // already set.
  if (grant == kRestoredGrants.end()) return;

  core::BeanPlayer& player = DataMgr::beanPlayer();
  if (grant->packContents) {
    if (row.GemsNum > 0) DataMgr::SetPlayerGems(DataMgr::PlayerGems() + static_cast<int>(row.GemsNum));
    for (const std::string& entry : base::Split(row.ItemNum, ';')) GrantPackEntry(entry);
  }
  if (grant->noAds) {
    player.SetIsNoAds(true);
    DataMgr::beanVault().SetVaultSkillLvToMax(core::VaultGroup::AdBoostTime);
  }
  // The higher level wins: restoring product 39 after 41 keeps level 3, and a grant without a
  // worker level takes none away.
  player.SetSpecialWorkerLv(std::max(player.SpecialWorkerLv(), grant->workerLv));
}

}  // namespace

bool RenamePlayer(std::string_view name) {
  std::string filtered = core::Settings().FilterText(name);
  if (filtered.empty()) return false;
  DataMgr::beanPlayer().SetPlayerName(std::move(filtered));
  DataMgr::beanPlayer().Save();
  core::Club().SyncPlayerInfo();
  return true;
}

bool RestorePurchases(std::string_view history) {
  using core::ChangeNotifys;
  const auto lists = [history](std::string_view word) { return history.find(word) != history.npos; };
  if (lists("fail")) return false;

  for (const core::PurchaseData& product : core::BillingManager::InAppSkus()) {
    const core::GameDatas::Shop* row = DataMgr::dataShop().GetShop(product.purchaseId);
    if (!row || row->Reuse == kConsumableReuse || !lists(product.sku)) continue;
    // Products already marked as bought are passed over, so a second restore does not grant their
    // gems and boxes again.
    if (DataMgr::IsPurchaseBuy(product.purchaseId)) continue;
    DataMgr::SetPurchaseBuy(product.purchaseId);
    GrantRestored(*row);
    for (const auto kind :
         {ChangeNotifys::GemChange, ChangeNotifys::BoxChange, ChangeNotifys::PurchaseSuccess})
      core::ChangeNotify::OnDataChangeHandle(kind);
  }
  // GrantPackEntry saves the equipment record itself; the player record is saved once here, after
  // all products.
  DataMgr::beanPlayer().Save();
  return true;
}

void BeginAccountDeletion(std::string_view typedCode) {
  // The code is compared first: with a wrong one, || stops before exchange and the flag stays as
  // it was. A second call with the right code finds the flag set and returns.
  if (typedCode != kDeletionCode || std::exchange(core::Flags().isDeletePrefs, true)) return;
  engine::Time().SetScale(0);
  core::NativeBridge::LoginOut();
}

}  // namespace ladle::progression
