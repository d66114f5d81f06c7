/*
 * Fills a panel with what a blueprint needs and forges the item from it. ShowBluePointInfo stores
 * the blueprint and the ids of its needs; the click handlers wired in OnStart read those two
 * fields, so they act on whatever was shown last. A forge that succeeds refreshes the equipment
 * window, if there is one, and closes the panel.
 */
#include "inventory/equipment/equip_blue_point_info_item.h"

#include <string>

#include "core/data/data_mgr.h"
#include "core/equip/forging.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "inventory/equipment/equip_window.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"
#include "shell/widgets/my_button.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::inventory {

namespace {

using core::DataMgr;

std::string NeedButton(int index) { return "need" + std::to_string(index); }

// Null stands for a quality without a blueprint title, so the caller tests the result before it
// builds a text.
const char* BlueprintTitle(core::EquipQuality quality) {
  switch (quality) {
    case core::EquipQuality::Mythic:
      return "k_mythicBlueprint";
    case core::EquipQuality::Ultimate:
      return "k_ultimateBlueprint";
    case core::EquipQuality::Legendary:
      return "k_legendaryBlueprint";
    default:
      return nullptr;
  }
}

}  // namespace

void EquipBluePointInfoItem::OnStart() {
  OnClick("AboutBtn", [this] { EquipWindow::ShowEquipInfo(equipAttr_, false); });
  OnClick("ForgeBtn", &EquipBluePointInfoItem::OnForgeClick);
  OnClick("btCloseBlueprint", [this] { Find<shell::PanelAnimCtr>("").CloseWindow(); });
  // The index is captured by value: a reference to the loop variable would dangle once the loop
  // ends.
  for (int index = 0; index < kNeeds; ++index)
    OnClick(NeedButton(index), [this, index] { OnClickEquit(index); });
}

void EquipBluePointInfoItem::ShowBluePointInfo(const core::EquipItem& blueprint) {
  equipAttr_ = blueprint;
  const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(blueprint->id);
  if (!row) return;
  const core::EquipQualitySprites& look = core::Settings().GetEquipQualitySprites(blueprint->quality);
  if (const char* title = BlueprintTitle(row->Quality)) SetText("tQuality", shell::Text(title));
  Find<engine::Label>("tQuality").SetColor(look.cQuality);
  const int id = blueprint->id;
  Find<shell::MyText>("EquipName").SetT([id](shell::MyText& text) {
    text.SetText(DataMgr::dataEquip().GetEquipName(id));
  });
  SetSprite("Icon", core::Settings().GetEquipIcon(row->IconName));

  const std::vector<core::ForgeNeed> needs = core::GetForgeNeeds(id);
  // Return before ShowWindow, so a blueprint without needs does not open the panel.
  if (needs.empty()) return;
  needIds_.clear();
  bool all = true;
  // Needs fill the buttons from the first on, so needIds_[i] belongs to button i. With two needs,
  // buttons 0 and 1 are shown, button 2 is hidden and needIds_ holds two ids.
  for (int index = 0; index < kNeeds; ++index) {
    const bool shown = index < static_cast<int>(needs.size());
    SetShown(NeedButton(index), shown);
    if (!shown) continue;
    const core::ForgeNeed& need = needs[index];
    needIds_.push_back(need.id);
    const core::GameDatas::Equip* needRow = DataMgr::dataEquip().GetEquip(need.id);
    // The player's own item decides the frame; without one it is the table's quality, and Common
    // when the id has no row.
    const core::EquipQuality quality = need.owned ? need.owned->quality
                                       : needRow  ? needRow->Quality
                                                  : core::EquipQuality::Common;
    SetSprite(NeedButton(index), core::Settings().GetEquipQualitySprites(quality).equipZbBg);
    SetSprite(NeedButton(index) + "/EquipIcon",
              needRow ? core::Settings().GetEquipIcon(needRow->IconName) : "");
    SetShown(NeedButton(index) + "/SelectGo", need.owned != nullptr);
    all = all && need.owned;
  }
  // One missing need is enough to disable the button and grey the icon.
  Find<shell::MyButton>("ForgeBtn").SetInteractable(all);
  Find<engine::Image>("Icon").SetGrey(!all);
  Find<shell::PanelAnimCtr>("").ShowWindow(true);
}

void EquipBluePointInfoItem::OnClickEquit(int idx) const {
  if (idx >= static_cast<int>(needIds_.size())) return;
  if (const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(needIds_[idx]))
    EquipWindow::ShowEquipInfo(*row);
}

void EquipBluePointInfoItem::OnForgeClick() {
  // A refused forge leaves the panel open.
  if (!core::ForgeEquip(equipAttr_)) return;
  if (const auto window = EquipWindow::Instance()) {
    window->RefreshEquipList();
    window->ShowForgeEquip(equipAttr_);
  }
  Find<shell::PanelAnimCtr>("").CloseWindow();
}

}  // namespace ladle::inventory
