/*
 * Finds the child panels once in Initialized and passes calls on to them through the kept
 * pointers, so no forwarding method may run before it. Each showing starts with the overlays
 * hidden. While the window is up, a repeating timer keeps the shop mark off; hiding the window
 * drops that timer, may offer a free box and updates the club's player info. The forge showcase
 * runs apart from the panels as a chain of callbacks: fade in, swell and settle, rest, fade out.
 */
#include "inventory/equipment/equip_window.h"

#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/equip/equip_stats.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_player.h"
#include "core/requests/box_requests.h"
#include "core/requests/equip_requests.h"
#include "core/requests/store_requests.h"
#include "core/settings/game_setting.h"
#include "engine/tween/motions.h"
#include "engine/view/groups.h"
#include "floor/map/game_mgr.h"
#include "inventory/equipment/equip_blue_point_info_item.h"
#include "inventory/equipment/equip_item.h"
#include "inventory/equipment/equip_lv_up_item.h"
#include "inventory/equipment/equip_panel_item.h"
#include "inventory/equipment/equip_player_info_item.h"
#include "inventory/equipment/showcase.h"
#include "inventory/equipment/view_merge_pet_ctr.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/mark_ctr.h"

namespace ladle::inventory {

namespace {

using core::DataMgr;

constexpr float kForgeFade = 0.2f;
constexpr float kForgeRest = 1.5f;

// Opens the free box only if the player's flag is set, the ad count is below the limit and the
// cooldown time has been reached. With a limit of 3, counts 0 to 2 pass and 3 stops here.
void OfferFreeBox() {
  core::BeanPlayer& player = DataMgr::beanPlayer();
  if (!player.IsAutoShowFreeBox() || player.AdsFreeBoxTimes() >= core::Settings().adsBoxTime) return;
  if ((player.DtFreeBoxCdTime() - core::NativeBridge::Now()).TotalSeconds() > 0) return;
  // Cleared and saved before the box opens, so the next hiding of the window does not offer it
  // again until the flag is set anew.
  player.SetIsAutoShowFreeBox(false);
  player.Save();
  core::Open(core::FreeBoxRequest{});
}

}  // namespace

bool EquipWindow::CanShowRedDot() const { return core::HasNewOutfit(); }

void EquipWindow::Initialized() {
  equipPanelItem_ = &Find<EquipPanelItem>("equipPanelItem");
  equipLvUpItem_ = &Find<EquipLvUpItem>("equipLvUpItem");
  equipPlayerInfoItem_ = &Find<EquipPlayerInfoItem>("equipPlayerInfoItem");
  equipBluePointInfoItem_ = &Find<EquipBluePointInfoItem>("equipBluePointInfoItem");
  viewMergePet_ = &Find<ViewMergePetCtr>("viewMergePet");
  viewMergePetAnim_ = &Find<ViewMergePetAnimCtr>("viewMergePetAnim");
  OnClick("btClose", &EquipWindow::Click_Close);
  OnClick("btShopEquip", [] { core::Open(core::ShopRequest{}); });
  OnClick("btShopGolds", [] { core::Open(core::ShopRequest{core::ShopEntrance::Golds}); });
  OnClick("btShopGems", [] { core::Open(core::ShopRequest{core::ShopEntrance::Gems}); });
}

// An overlay left active by the last showing would otherwise come up together with the window.
void EquipWindow::OnShowSetData(const Request& /*request*/) {
  for (const char* view : {"equipLvUpItem", "equipPlayerInfoItem", "equipBluePointInfoItem", "viewMergePet",
                           "viewMergePetAnim", "viewForgeEquipAnim"})
    SetShown(view, false);
}

void EquipWindow::WindowShowed() {
  // Needed besides the timer, whose first run comes only after 0.5 s; the later runs turn the mark
  // off again if something has enabled it meanwhile.
  Find<shell::MarkCtr>("mcShop").Disable();
  shopDotCheck_ = InvokeRepeating(0.5f, 0.5f, [this] { Find<shell::MarkCtr>("mcShop").Disable(); });
}

void EquipWindow::WindowHided() {
  shopDotCheck_ = {};
  OfferFreeBox();
  core::Club().UpdatePlayerInfo();
}

// One press closes one layer: the merge view first, then the level-up panel, and the window itself
// only when neither is active.
void EquipWindow::Click_Close() {
  if (viewMergePet_->GetNode().IsActive()) return viewMergePet_->CloseWindow();
  if (equipLvUpItem_->GetNode().IsActive()) return equipLvUpItem_->Hide();
  CloseWindow();
}

void EquipWindow::RefreshEquipList() const { equipPanelItem_->RefreshEquipList(); }
void EquipWindow::RefreshEquip(const core::EquipItem& item) const {
  // The record is dereferenced here, so callers must not pass null.
  equipPanelItem_->WearOrRemoveEquip(*item);
}
void EquipWindow::RedDotRefresh() const { equipPanelItem_->RedDotRefresh(); }
void EquipWindow::ShowEquipUpgrade(const core::EquipItem& item) const {
  equipLvUpItem_->ShowEquipUpgrade(item);
}
void EquipWindow::ShowPlayerInfo() const { equipPlayerInfoItem_->ShowPlayerInfo(); }
void EquipWindow::ShowBluePointInfo(const core::EquipItem& item) const {
  equipBluePointInfoItem_->ShowBluePointInfo(item);
}
void EquipWindow::Click_ShowMergePet() const { viewMergePet_->Show(); }

void EquipWindow::ShowEquipInfo(const core::EquipItem& item, bool isShowBtn) {
  core::Open(core::EquipInfoRequest{.item = item, .isShowBtn = isShowBtn});
}

// Only the row's address goes into the request, so the row must stay alive as long as the request
// is in use.
void EquipWindow::ShowEquipInfo(const core::GameDatas::Equip& row) {
  core::Open(core::EquipInfoRequest{.previewRow = &row});
}

void EquipWindow::ShowForgeEquip(const core::EquipItem& item) {
  shell::AudioMgr::PlaySound(shell::SoundName::ForgeEquip);
  auto& overlay = Find<engine::CanvasGroup>("viewForgeEquipAnim");
  // Made clear before it is activated, or it could flash up opaque ahead of the fade.
  overlay.SetAlpha(0);
  overlay.SetActive(true);
  engine::FadeTo(overlay, 1, kForgeFade);
  auto& cell = Find<EquipItem>("itemEquipForge");
  cell.SetData(item, EquipShowType::Panel);
  // The showcase settles after 1.5 s and the rest adds 1.5 s, so the fade out starts about 3 s
  // after the call.
  PlayShowcase(cell.GetNode(), [this] { Invoke(kForgeRest, [this] { CloseForgeEquip(); }); });
}

void EquipWindow::CloseForgeEquip() {
  auto& overlay = Find<engine::CanvasGroup>("viewForgeEquipAnim");
  // The overlay stays active until the fade has ended; switching it off sooner would cut the fade
  // short.
  engine::FadeTo(overlay, 0, kForgeFade).OnComplete([&overlay] { overlay.SetActive(false); });
}

}  // namespace ladle::inventory
