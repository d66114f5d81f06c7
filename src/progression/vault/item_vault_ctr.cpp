/*
 * Draws a skill's card from the vault's record and table, and supplies the level and price display
 * that the details window shares. SetData binds the card to a group and draws it; RefreshData then
 * redraws level and lock whenever it is called, and SetUnlock calls it in the middle of its
 * animation. A click opens the details for the group.
 */
#include "progression/vault/item_vault_ctr.h"

#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/numbers/device_format.h"
#include "core/records/bean_vault.h"
#include "core/requests/feature_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_vault.h"
#include "engine/tween/motions.h"
#include "engine/ui/button.h"
#include "shell/audio/audio_mgr.h"
#include "shell/texts/text.h"
#include "shell/widgets/price_button.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

constexpr float kPressedScale = 0.85f;
constexpr float kHalfPopSeconds = 0.2f;

}  // namespace

std::string VaultLevelText(core::VaultGroup group) {
  const int level = DataMgr::beanVault().GetVaultSkillLv(group);
  // With a highest level of 5, level 4 shows its number and level 5 the word for the maximum.
  if (level >= DataMgr::dataVault().GetMaxLv(group)) return shell::Text("k_level", shell::Text("k_max"));
  return shell::Text("k_level", level);
}

void ShowVaultPrice(engine::Node& button, std::int64_t price) {
  // A price of zero hides the gem icon and shows the free text in place of a number.
  button.Find("iIcon").SetActive(price > 0);
  button.Get<shell::PriceButton>()->SetPrice(
      price > 0 ? core::GroupedText(price) : shell::Text("k_vaultFree"), DataMgr::PlayerGems() >= price);
}

void ItemVaultCtr::Bind() {
  OnClick("", [this] { core::Open(core::VaultInfoRequest{groupId_}); });
}

void ItemVaultCtr::SetData(core::VaultGroup group) {
  groupId_ = group;
  isSet_ = true;
  GetNode().SetName("ItemVault_" + std::to_string(static_cast<int>(group)));
  // Only this skill's card carries the guide arrow, so only it needs to hear of upgrades, after
  // which the arrow may have to go.
  if (group == core::VaultGroup::TipChance) {
    upgradeVault_ =
        core::ChangeNotify::Subscribe(core::ChangeNotifys::UpgradeVault, [this] { RefreshArrow(); });
  }
  RefreshArrow();
  SetSprite("imgIcon", core::Settings().GetVaultIcon(DataMgr::dataVault().GetVaultIcon(group)));
  GetNode().SetActive(true);
  RefreshData();
}

void ItemVaultCtr::RefreshArrow() const {
  SetShown("objGuideArrow", groupId_ == core::VaultGroup::TipChance && core::guide::GuideVault.Get() == 0);
}

void ItemVaultCtr::RefreshData() {
  // OnEnable can come before SetData, when groupId_ does not yet name a chosen skill.
  if (!isSet_) return;
  const bool isLocked = DataMgr::beanVault().GetVaultSkillLv(groupId_) == 0;
  SetText("tSkillName", shell::Text(DataMgr::dataVault().GetVaultData(groupId_)->Name));
  SetText("tSkillLv", VaultLevelText(groupId_));
  SetShown("viewLock", isLocked);
  SetShown("viewUnlock", !isLocked);
  Find<engine::Button>("").SetInteractable(!isLocked);
}

void ItemVaultCtr::SetUnlock() {
  engine::Node& card = GetNode();
  // A scale tween still running on the card would compete with the new one.
  engine::KillTweens(card);
  engine::ScaleTo(card, kPressedScale, kHalfPopSeconds)
      .OnComplete([self = engine::Handle<ItemVaultCtr>(this)] {
        if (!self) return;
        shell::AudioMgr::PlaySound(shell::SoundName::ItemPurchase);
        // The look changes at the smallest size, 0.2 s in, between shrinking and growing back.
        self->RefreshData();
        engine::ScaleTo(self->GetNode(), 1, kHalfPopSeconds).SetEase(engine::Ease::OutBack);
      });
}

}  // namespace ladle::progression
