/*
 * Draws one item as a cell and turns a tap on it into what its EquipShowType asks for: open the
 * details, toggle the selection or ask for the item's info. SetData stores the record and the mode
 * and clears the selection, then leaves to UpdateEquipState what depends on level and wearing; it
 * has to run before a tap or a redraw, which read those fields. A selection made by a tap is
 * reported to listener_, while the All methods change it silently and tell by their result whether
 * it changed.
 */
#include "inventory/equipment/equip_item.h"

#include <algorithm>
#include <string>

#include "core/data/data_mgr.h"
#include "core/equip/equip_stats.h"
#include "core/equip/forging.h"
#include "core/requests/equip_requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/tween/motions.h"
#include "engine/ui/button.h"
#include "inventory/equipment/equip_window.h"
#include "shell/feedback/mark_ctr.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"

namespace ladle::inventory {

namespace {

using core::DataMgr;

constexpr float kCheckPop = 0.15f;
constexpr float kLegendaryNameSize = 26;
constexpr float kNameSize = 30;
constexpr engine::Vec2 kPreviewIconRaised{0, 10};

}  // namespace

void EquipItem::Bind() { OnClick("", &EquipItem::ShowEquipInfo); }

void EquipItem::SetData(core::EquipItem record, EquipShowType showType) {
  equipAttr_ = std::move(record);
  showType_ = showType;
  // Cleared without a call to listener_: a cell given new data does not report the old item as
  // unselected.
  isSelect_ = false;
  SetShown("iHelpInfo", false);
  SetShown("guideArrow", false);

  auto& button = Find<engine::Button>("");
  const bool worn = equipAttr_->IsWorn();
  switch (showType_) {
    case EquipShowType::Panel:
      SetShown("selectMarkGo", false);
      break;
    case EquipShowType::FeedList:
    case EquipShowType::Donation:
      // For a worn item the mark group shows without the check and the button is off, so a tap
      // cannot select it.
      SetShown("selectMarkGo", worn);
      SetShown("selectMark", !worn);
      button.SetInteractable(!worn);
      break;
    case EquipShowType::OpenedBoxes:
    case EquipShowType::HatchedEgg:
      canForge_ = false;
      SetShown("selectMarkGo", false);
      button.SetInteractable(showType_ == EquipShowType::OpenedBoxes);
      break;
    case EquipShowType::PetMerge:
      canForge_ = false;
      SetShown("forgeGo", false);
      SetShown("selectMarkGo", false);
      SetShown("selectMark", true);
      button.SetInteractable(true);
      break;
    case EquipShowType::ListInfo:
      SetShown("forgeGo", false);
      SetShown("selectMarkGo", false);
      SetShown("iHelpInfo", true);
      break;
    case EquipShowType::Preview:
      SetShown("forgeGo", false);
      SetShown("selectMarkGo", false);
      button.SetInteractable(false);
      break;
    default:
      break;
  }

  const core::EquipQualitySprites& look = core::Settings().GetEquipQualitySprites(equipAttr_->quality);
  const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(equipAttr_->id);
  SetSprite("iEquipIcon", row ? core::Settings().GetEquipIcon(row->IconName) : "");
  const bool isLegendary = equipAttr_->quality == core::EquipQuality::Legendary;
  Find<engine::Label>("tEquipQualityTxt").SetFontSize(isLegendary ? kLegendaryNameSize : kNameSize);
  const std::string qualityKey = look.qualityKey;
  Find<shell::MyText>("tEquipQualityTxt").SetT([qualityKey](shell::MyText& text) {
    text.SetText(shell::Text(qualityKey));
  });
  Find<shell::MyText>("tBlueprintQuality").SetT([qualityKey](shell::MyText& text) {
    text.SetText(shell::Text("k_qualityBlueprint", shell::Text(qualityKey)));
  });
  SetSprite("QualityImg", look.equipBg);
  SetSprite("QualityLv", look.equipTopLeftBg);
  SetSprite("goEquipQualityTxtBg", look.equipTitleBg);
  SetSprite("iBluePointBg", look.equipBluePrintLineQualitySmall);
  UpdateEquipState();
  SetActive(true);
}

void EquipItem::UpdateEquipState() {
  const core::EquipAttr& item = *equipAttr_;
  if (showType_ == EquipShowType::Panel || showType_ == EquipShowType::OpenedBoxes)
    SetShown("forgeGo", false);
  bool redDot = item.isShowRedDot == 1;
  // Computed again on each redraw. For a blueprint the dot means that it can be forged and
  // replaces the mark of the record; opened boxes skip that, so their cells do not offer forging.
  canForge_ = false;
  if (item.lv == core::kBlueprintLv && showType_ != EquipShowType::OpenedBoxes) {
    canForge_ = core::CanForge(item.id);
    redDot = canForge_;
  }
  Find<shell::MarkCtr>("goRedDot").Set(redDot && showType_ == EquipShowType::Panel);

  // Levels are stored from 0, so 0 reads 1. A blueprint is below 0, and its badge is hidden
  // further down.
  SetText("tEquipLevel", std::to_string(item.lv + 1));
  SetShown("equippedGo", item.IsWorn());
  const bool isBlueprint = item.lv < 0;
  const bool hasBadge = !isBlueprint && item.type != core::EquipType::EquipEgg;
  const bool isList = showType_ == EquipShowType::ListInfo || showType_ == EquipShowType::Preview;
  SetShown("QualityLv", hasBadge && !isList);
  auto& icon = Find<engine::Image>("iEquipIcon");
  icon.SetGrey(isBlueprint && !isList);
  SetShown("tBlueprintQuality", isBlueprint);
  SetShown("bluePointGo", isBlueprint);
  SetShown("goEquipQualityTxtBg", !isBlueprint);
  SetShown("iBluePointBg", isBlueprint);
  if (isBlueprint) {
    Find<engine::Label>("tBlueprintQuality")
        .SetColor(core::Settings().GetEquipQualitySprites(item.quality).cQuality);
  }
  // Both cases set a position, so a cell that goes from an item to a blueprint loses the raise of
  // 10.
  if (showType_ == EquipShowType::Preview)
    icon.GetNode().SetAnchoredPosition(isBlueprint ? engine::Vec2{} : kPreviewIconRaised);
}

// Call it after SetData: UpdateEquipState hides forgeGo in the Panel mode and would undo the mark.
void EquipItem::SetForgeGoState(const std::vector<int>& needEquipsId) const {
  SetShown("forgeGo", std::ranges::find(needEquipsId, equipAttr_->id) != needEquipsId.end());
}

void EquipItem::SetGuideArrow(bool shown) const { SetShown("guideArrow", shown); }

void EquipItem::ShowSelection(bool isSelected) {
  SetShown("selectMarkGo", isSelected);
  if (!isSelected) return;
  engine::Node& check = Find("selectMark");
  // A growth still running would fight the new one, so it is stopped before the scale restarts
  // from 0.
  engine::KillTweens(check);
  check.SetScale(0);
  engine::ScaleTo(check, 1, kCheckPop);
}

void EquipItem::SelectItem() {
  if (isSelect_) return;
  // The flag is set before the report, so a listener that selects this cell again returns at once.
  isSelect_ = true;
  if (listener_) listener_(*this, true);
  ShowSelection(true);
}

// The flag falls before the report, so that a report which comes back here ends at once.
void EquipItem::UnselectItem() {
  if (!isSelect_) return;
  isSelect_ = false;
  if (listener_) listener_(*this, false);
  ShowSelection(false);
}

// Leaves listener_ out, so a caller that goes through many cells gets no report for each; true
// means that this call changed the flag.
bool EquipItem::SelectItemAll() {
  if (isSelect_) return false;
  isSelect_ = true;
  ShowSelection(true);
  return true;
}

bool EquipItem::UnselectItemAll() {
  if (!isSelect_) return false;
  isSelect_ = false;
  ShowSelection(false);
  return true;
}

// Worn first and by slot, then the better quality, the higher level and the lower id; of two alike, the
// new one.
int EquipItem::CompareTo(const EquipItem* other) const {
  if (!other) return -1;
  if (other == this) return 0;
  // CellBefore is asked both ways, and 0 means that neither goes first. Of two items alike but for
  // levels 5 and 3, the first gets -1 against the second, and the second gets 1.
  if (core::CellBefore(*equipAttr_, *other->equipAttr_)) return -1;
  return core::CellBefore(*other->equipAttr_, *equipAttr_) ? 1 : 0;
}

void EquipItem::Click_Info() const { core::Open(core::EquipPreInfoRequest{*equipAttr_}); }

void EquipItem::ShowEquipInfo() {
  core::BeanEquip& equip = DataMgr::beanEquip();
  // The mark is cleared and saved when the player's records hold the item, so one from elsewhere
  // stays as it is.
  if (equipAttr_->isShowRedDot != 0 && equip.Holds(equipAttr_)) {
    equipAttr_->isShowRedDot = 0;
    equip.Save();
  }
  // After the tap the dot stays for a blueprint that can be forged.
  if (showType_ == EquipShowType::Panel) Find<shell::MarkCtr>("goRedDot").Set(canForge_);
  switch (showType_) {
    case EquipShowType::Panel:
      if (const auto window = EquipWindow::Instance()) {
        if (equipAttr_->lv < 0) return window->ShowBluePointInfo(equipAttr_);
        EquipWindow::ShowEquipInfo(equipAttr_, true);
      }
      break;
    case EquipShowType::FeedList:
    case EquipShowType::Donation:
      isSelect_ ? UnselectItem() : SelectItem();
      break;
    case EquipShowType::OpenedBoxes:
      EquipWindow::ShowEquipInfo(equipAttr_, false);
      break;
    case EquipShowType::PetMerge:
      // canSelect_ is asked before selecting, not before unselecting; when it is not set, there is
      // no limit.
      if (isSelect_) {
        UnselectItem();
      } else if (!canSelect_ || canSelect_()) {
        SelectItem();
      }
      break;
    case EquipShowType::ListInfo:
      Click_Info();
      break;
    default:
      break;
  }
}

}  // namespace ladle::inventory
