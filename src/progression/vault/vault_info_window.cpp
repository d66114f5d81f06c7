/*
 * Shows a skill with its present value, its next value and the price between them, and buys that
 * next level. OnShowSetData stores the group, and RefreshHud redraws everything from the table and
 * the record. It runs again on gem and vault notifications while the window is shown, and after a
 * purchase made here.
 */
#include "progression/vault/vault_info_window.h"

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/numbers/device_format.h"
#include "core/numbers/number_text.h"
#include "core/records/bean_vault.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_vault.h"
#include "engine/draw/label.h"
#include "progression/vault/item_vault_ctr.h"
#include "progression/vault/vault_purchases.h"
#include "progression/vault/vault_window.h"
#include "shell/audio/audio_mgr.h"
#include "shell/texts/text.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

// The table's type numbers are cast to these, so the values must stay as the table has them.
enum class ValueKind { Percent = 0, Factor = 1, Gold = 2 };

std::string NumberText(core::VaultGroup group, double value) {
  if (DataMgr::dataVault().GetType(group) == static_cast<int>(ValueKind::Gold)) {
    // Gold loses its fraction here: 1500.9 is shown from 1500.
    return core::Utils::GetBigNumberTxt(static_cast<std::int64_t>(value));
  }
  return core::InDeviceFormat(base::FormatNumber(value, "0.##"));
}

}  // namespace

std::string VaultValueText(core::VaultGroup group, int level) {
  // The number comes without its sign, which the skill's description takes as it is; here 25
  // becomes "25%" as a percentage and "x25" as a factor.
  const std::string number = NumberText(group, DataMgr::dataVault().GetSkillValue(group, level));
  switch (static_cast<ValueKind>(DataMgr::dataVault().GetType(group))) {
    case ValueKind::Percent:
      return number + "%";
    case ValueKind::Factor:
      return "x" + number;
    case ValueKind::Gold:
      return "<sprite=0>" + number;
  }
  // Reached when the table holds a type outside the enum; the value is then left blank.
  return {};
}

void VaultInfoWindow::RefreshHud() {
  const core::DataVault& table = DataMgr::dataVault();
  const core::VaultGroup group = vaultSkillId_;
  const int level = DataMgr::beanVault().GetVaultSkillLv(group);
  const core::GameDatas::Vault* row = table.GetVaultData(group);
  if (!row) return;
  SetSprite("imgIcon", core::Settings().GetVaultIcon(row->Icon));
  SetText("tSkillName", shell::Text(row->Name));
  SetText("tSkillLv", VaultLevelText(group));
  SetText("tInfo", shell::Text(row->Info));
  SetText("tSkillInfo", shell::Text(row->SkillInfo, NumberText(group, table.GetSkillValue(group, level))));
  // The sprite tag that VaultValueText puts before gold takes its picture from this list.
  for (const char* value : {"tCurrVal", "tNextVal"}) Find<engine::Label>(value).SetIcons({"icons/coin"});
  SetText("tCurrVal", VaultValueText(group, level));

  const auto next = NextVaultLevel(group);
  SetShown("viewButton", next.has_value());
  SetShown("imgArrow", next.has_value());
  SetShown("viewNextLv", next.has_value());
  // At the last level there is no next price to read, and the parts for it have just been hidden.
  if (!next) return;
  SetText("tNextVal", VaultValueText(group, level + 1));
  ShowVaultPrice(Find("btUpgrade"), next->price);
}

void VaultInfoWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  if (IsWindowShowed() &&
      (kind == core::ChangeNotifys::GemChange || kind == core::ChangeNotifys::UpgradeVault)) {
    RefreshHud();
  }
}

void VaultInfoWindow::Click_Upgrade() {
  // A refused purchase ends here, without sound or redraw.
  if (!UpgradeVaultSkill(vaultSkillId_)) return;
  shell::AudioMgr::PlaySound(shell::SoundName::ItemPurchase);
  RefreshHud();
  // The details can be open without the vault's list, so its instance is tested first.
  if (const auto vault = VaultWindow::Instance()) vault->RefreshItems();
}

}  // namespace ladle::progression
