#include "inventory/equipment/equip_item.h"

#include "core/data/data_mgr.h"
#include "core/requests/equip_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "core/tables/rows/equip_rows.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/ui/button.h"
#include "shell/texts/text.h"

namespace ladle::inventory {
namespace {

constexpr float kLegendaryFontSize = 26;
constexpr float kQualityFontSize = 30;

}  // namespace

void EquipItem::Bind() {
  OnClick("", &EquipItem::ShowEquipInfo);
  SetShown("goRedDot/mark", false);
  SetShown("guideArrow", false);
}

void EquipItem::SetData(core::EquipItem eqAttr, EquipShowType showType) {
  equipAttr_ = std::move(eqAttr);
  showType_ = showType;
  SetShown("iHelpInfo", false);
  switch (showType) {
    case EquipShowType::OpenedBoxes:
    case EquipShowType::HatchedEgg:
      canForge_ = false;
      SetShown("selectMarkGo", false);
      SetShown("selectMark", false);
      Find<engine::Button>("").SetInteractable(showType == EquipShowType::OpenedBoxes);
      break;
    default:
      break;
  }

  const core::GameSetting& settings = core::Settings();
  const core::EquipQualitySprites& res = settings.GetEquipQualitySprites(equipAttr_->quality);
  const core::GameDatas::Equip* row = core::DataMgr::dataEquip().GetEquip(equipAttr_->id);
  SetSprite("iEquipIcon", row ? settings.GetEquipIcon(row->IconName) : "");
  SetText("tEquipQualityTxt", shell::Text(res.qualityKey));
  Find<engine::Label>("tEquipQualityTxt")
      .SetFontSize(equipAttr_->quality == core::EquipQuality::Legendary ? kLegendaryFontSize
                                                                        : kQualityFontSize);
  SetText("tBlueprintQuality", shell::Text(res.qualityKey) + " " + shell::Text("k_blueprint"));
  SetSprite("QualityImg", res.equipBg);
  SetSprite("QualityLv", res.equipTopLeftBg);
  SetSprite("goEquipQualityTxtBg", res.equipTitleBg);
  SetSprite("iBluePointBg", res.equipBluePrintLineQualitySmall);
  Find<engine::Label>("tBlueprintQuality").SetColor(res.cQuality);
  UpdateEquipState();
  GetNode().SetActive(true);
}

void EquipItem::UpdateEquipState() {
  const core::EquipAttr& item = *equipAttr_;
  if (showType_ == EquipShowType::Panel || showType_ == EquipShowType::OpenedBoxes)
    SetShown("forgeGo", false);
  canForge_ = false;
  SetShown("goRedDot/mark", showType_ == EquipShowType::Panel && item.isShowRedDot == 1);
  SetText("tEquipLevel", std::to_string(item.lv + 1));
  SetShown("equippedGo", item.IsWorn());
  SetShown("QualityLv", item.lv >= 0 && item.type != core::EquipType::EquipEgg);
  const bool isBlueprint = item.lv < 0;
  SetShown("tBlueprintQuality", isBlueprint);
  SetShown("bluePointGo", isBlueprint);
  SetShown("iBluePointBg", isBlueprint);
  SetShown("goEquipQualityTxtBg", !isBlueprint);
  Find<engine::Image>("iEquipIcon").SetGrey(isBlueprint);
}

void EquipItem::ShowEquipInfo() {
  if (!equipAttr_) return;
  equipAttr_->isShowRedDot = 0;
  core::DataMgr::beanEquip().Save();
  if (showType_ == EquipShowType::OpenedBoxes) core::Open(core::EquipInfoRequest{.item = equipAttr_});
}

// Worn first and by slot, then the better quality, the higher level and the lower id; of two alike, the
// new one.
int EquipItem::CompareTo(const EquipItem* other) const {
  if (!other) return -1;
  if (other == this) return 0;
  const core::EquipAttr& a = *equipAttr_;
  const core::EquipAttr& b = *other->equipAttr_;
  if (core::ShownBefore(a, b)) return -1;
  if (core::ShownBefore(b, a)) return 1;
  return b.isShowRedDot - a.isShowRedDot;
}

}  // namespace ladle::inventory
