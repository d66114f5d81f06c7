/*
 * Lets the player mark items of one kind as food for selectEquip_ and shows the result before it
 * is paid for. Each cell reports its selection to SelectEquip or UnSelectEquip, which edit
 * consumeEquip_ and call Preview; that computes target_, and the bar tweens then move addLv_
 * towards it one level at a time. Click_Upgrade spends the list and rebuilds the view from the
 * changed record. ShowEquipUpgrade has to come first, since nearly all the other steps dereference
 * selectEquip_.
 */
#include "inventory/equipment/equip_lv_up_item.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "core/data/data_mgr.h"
#include "core/equip/equip_stats.h"
#include "core/equip/feeding.h"
#include "core/notify/change_notify.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "engine/templates/templates.h"
#include "engine/tween/motions.h"
#include "engine/ui/slider.h"
#include "inventory/equipment/equip_item.h"
#include "inventory/equipment/equip_window.h"
#include "shell/texts/text.h"
#include "shell/widgets/my_button.h"
#include "shell/widgets/my_toggle.h"
#include "shell/windows/back_key.h"

namespace ladle::inventory {

namespace {

using core::DataMgr;

// The time for one whole level of the bar; the slower value below is for the last move to the
// final fill.
constexpr float kDuration = 0.1f;
constexpr float kDurationSlow = 0.25f;
// Opens a colour tag, so a text that uses it must close it with the matching end tag.
constexpr const char* kGain = "<color=#57C617>";

int MaxLv() { return DataMgr::dataEquip().equipMaxLv(); }

std::string QualityToggle(int quality) { return "togQuality" + std::to_string(quality); }

// The items of a kind in the order of display.
core::EquipItems KindItems(core::EquipType type) {
  const core::BeanEquip& equip = DataMgr::beanEquip();
  // The default takes pets and also any kind not named here, such as an egg.
  switch (type) {
    case core::EquipType::EquipHat:
      return equip.GetAllHatBeans();
    case core::EquipType::EquipClothing:
      return equip.GetAllClothingBeans();
    case core::EquipType::EquipHand:
      return equip.GetAllHandBeans();
    case core::EquipType::EquipRing:
      return equip.GetAllRingBeans();
    case core::EquipType::EquipNecklace:
      return equip.GetAllNecklaceBeans();
    default:
      return equip.GetAllPetBeans();
  }
}

}  // namespace

void EquipLvUpItem::OnStart() {
  OnClick("UpgradeBtn", &EquipLvUpItem::Click_Upgrade);
  OnClick("btCloseLvUp", &EquipLvUpItem::Hide);
  for (int quality = 0; quality < core::kQualityCount; ++quality) {
    auto& toggle = Find<shell::MyToggle>(QualityToggle(quality));
    // The quality is captured by value, because the loop variable is gone when the toggle fires.
    Keep(toggle.onClickDown.Connect([this, quality] { Click_SelectAllQualityEquips(quality); }));
    Keep(toggle.onClickUp.Connect([this, quality] { Click_UnselectAllQualityEquips(quality); }));
  }
  Keep(core::ChangeNotify::Subscribe(core::ChangeNotifys::OpenBox, [this] {
    // A hidden panel can ignore the event, as its next showing creates the cells anew. The second
    // test covers the time before the first showing, when CreateItems would dereference null.
    if (GetNode().IsActiveInHierarchy() && selectEquip_) CreateItems();
  }));
}

void EquipLvUpItem::ShowEquipUpgrade(const core::EquipItem& item) {
  shell::BackKey::AddOpenWindow(GetNode(), [this] { Hide(); });
  // Must be set before ResetData and CreateItems, which both read it; the item must not be null.
  selectEquip_ = item;
  consumeEquip_.clear();
  Find<shell::MyButton>("UpgradeBtn").SetInteractable(false);
  ResetData();
  const core::EquipQualitySprites& look = core::Settings().GetEquipQualitySprites(item->quality);
  SetSprite("QualityImg", look.equipBg);
  SetSprite("QualityLv", look.equipTopLeftBg);
  SetSprite("QualityBg", look.equipTitleBg);
  SetText("EquipQualityTxt", shell::Text(look.qualityKey));
  const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(item->id);
  SetSprite("Icon", row ? core::Settings().GetEquipIcon(row->IconName) : "");
  SetText("EquipName", DataMgr::dataEquip().GetEquipName(item->id));
  SetActive(true);
  SetSprite("iEquipTypeIcon", core::Settings().GetEquipTypeIcon(item->type));
  CreateItems();
}

void EquipLvUpItem::Hide() { SetActive(false); }

// Dropping the cells at every hiding means the next showing starts with its own kind and with no
// cell still selected.
void EquipLvUpItem::OnDisable() {
  for (const auto& cell : tempEquipItems_) {
    if (cell) cell->GetNode().Destroy();
  }
  tempEquipItems_.clear();
}

// Gathers the piece ids wanted by the blueprints of the same kind, so that the cells can flag
// items worth keeping for the forge. An id wanted twice appears twice.
std::vector<int> EquipLvUpItem::NeedEquipIds() const {
  std::vector<int> ids;
  for (const core::EquipItem& item : DataMgr::beanEquip().GetAllEquipBeans()) {
    if (item == selectEquip_ || item->lv != core::kBlueprintLv || item->type != selectEquip_->type) continue;
    const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(item->id);
    if (!row) continue;
    for (const std::string& piece : base::Split(row->MergeNeed, ';')) {
      // A MergeNeed of "12;15;" yields 12 and 15. The empty part is skipped because std::stoi
      // throws on it.
      if (!piece.empty()) ids.push_back(std::stoi(piece));
    }
  }
  return ids;
}

void EquipLvUpItem::CreateItems() {
  const std::vector<int> needs = NeedEquipIds();
  for (const core::EquipItem& record : KindItems(selectEquip_->type)) {
    if (record == selectEquip_) continue;
    // Records are compared as pointers, so two items with equal values still get a cell each.
    // Skipping those already listed lets the OpenBox handler add new items without losing the
    // current selection.
    const bool has = std::ranges::any_of(tempEquipItems_, [&](const engine::Handle<EquipItem>& cell) {
      return cell && cell->Attr() == record;
    });
    if (has) continue;
    EquipItem& cell = *engine::Instantiate("EquipItem", Find("Content")).Get<EquipItem>();
    cell.SetData(record, EquipShowType::FeedList);
    cell.SetForgeGoState(needs);
    cell.SetSelectionListener([this](EquipItem& picked, bool isSelected) {
      isSelected ? SelectEquip(picked.Attr()) : UnSelectEquip(picked.Attr());
    });
    tempEquipItems_.emplace_back(&cell);
  }
  SortBagList();
}

// One or two stay in the order in which they came.
void EquipLvUpItem::SortBagList() {
  if (tempEquipItems_.size() >= 3) {
    std::ranges::stable_sort(tempEquipItems_, [](const auto& a, const auto& b) {
      return core::CellBefore(*a->Attr(), *b->Attr());
    });
  }
  // The sort moves handles in the vector only; this carries the order over to the nodes on screen.
  for (int index = 0; index < static_cast<int>(tempEquipItems_.size()); ++index) {
    tempEquipItems_[index]->GetNode().SetSiblingIndex(index);
    tempEquipItems_[index]->GetNode().SetName("cell" + std::to_string(index));
  }
}

void EquipLvUpItem::RefreshBag() {
  const std::vector<int> needs = NeedEquipIds();
  // Dead handles are removed along with the cells of consumed records, because SortBagList
  // dereferences what remains without a test. The surviving cells are redrawn against a fresh list
  // of needs, in which a consumed blueprint no longer counts.
  std::erase_if(tempEquipItems_, [&](const engine::Handle<EquipItem>& cell) {
    if (!cell) return true;
    if (cell->Attr()->lv != core::kConsumedLv) {
      cell->SetForgeGoState(needs);
      cell->UpdateEquipState();
      return false;
    }
    cell->GetNode().Destroy();
    return true;
  });
  SortBagList();
}

void EquipLvUpItem::ShowSelectInfo() {
  const bool any = !consumeEquip_.empty();
  SetText("SelectInfo", any ? shell::Text("k_equipupdateselect", consumeEquip_.size())
                            : shell::Text("k_equipupdateunselect"));
  Find<shell::MyButton>("UpgradeBtn").SetInteractable(any);
}

void EquipLvUpItem::SelectEquip(const core::EquipItem& item) {
  consumeEquip_.push_back(item);
  ShowSelectInfo();
  // The preview is worked out from the whole list each time, so taking an item back needs no
  // reverse calculation.
  Preview();
}

void EquipLvUpItem::UnSelectEquip(const core::EquipItem& item) {
  std::erase(consumeEquip_, item);
  ShowSelectInfo();
  Preview();
}

// addLv_ is the gain that the bar shows now, target_.levels the gain it should reach. With 1 shown
// and 3 wanted the bar climbs; with 3 shown and 1 wanted it falls. When both are equal,
// PlusProgress merely moves the fill.
void EquipLvUpItem::Preview() {
  target_ = core::PreviewFeeding(*selectEquip_, consumeEquip_).upgrade;
  if (addLv_ <= target_.levels) {
    PlusProgress();
  } else {
    SubProgress();
  }
}

// The upper bar steps through the levels gained, then settles on the fill of the last.
void EquipLvUpItem::PlusProgress() {
  auto& bar = Find<engine::Slider>("ProgressNext");
  // A pick during the animation starts it again from the current value. A tween left running would
  // compete for the bar and count its level as well.
  engine::KillTweens(bar);
  const auto value = [&bar] { return bar.Value(); };
  const auto set = [&bar](float fill) { bar.SetValue(fill); };
  if (addLv_ < target_.levels) {
    // For a gain of 2 levels and a fill of 0.4 the bar runs to 1, restarts at 0, runs to 1 again,
    // restarts, and then settles at 0.4, in about 0.45 seconds.
    engine::ValueTo(bar, value, set, 1, kDuration).OnComplete([this, &bar] {
      ++addLv_;
      UpdateInfo();
      // The lower bar shows the fill at the item's present level, which means nothing once the
      // upper bar is on a later one.
      SetShown("ProgressCurrent", false);
      // On reaching the top level the bar is left full instead of starting over.
      if (selectEquip_->lv + addLv_ < MaxLv()) bar.SetValue(0);
      PlusProgress();
    });
  } else if (addLv_ > target_.levels) {
    SubProgress();
  } else {
    UpdateInfo();
    engine::ValueTo(bar, value, set, target_.fill, kDurationSlow);
  }
}

void EquipLvUpItem::SubProgress() {
  auto& bar = Find<engine::Slider>("ProgressNext");
  engine::KillTweens(bar);
  // Reached again after each step down, so the lower bar returns as soon as no gain is left.
  if (addLv_ == 0) SetShown("ProgressCurrent", true);
  const auto value = [&bar] { return bar.Value(); };
  const auto set = [&bar](float fill) { bar.SetValue(fill); };
  if (target_.levels < addLv_) {
    // The reverse of the climb: from a gain of 2 to a gain of 1 with a fill of 0.3, the bar
    // empties, jumps to full one level lower and sinks to 0.3.
    engine::ValueTo(bar, value, set, 0, kDuration).OnComplete([this, &bar] {
      --addLv_;
      UpdateInfo();
      bar.SetValue(1);
      SubProgress();
    });
  } else if (target_.levels > addLv_) {
    PlusProgress();
  } else {
    UpdateInfo();
    engine::ValueTo(bar, value, set, target_.fill, kDurationSlow);
  }
}

int EquipLvUpItem::CurrentProfit() const { return core::BeanEquip::GetEquipProfit(*selectEquip_); }

void EquipLvUpItem::UpdateInfo() {
  const int lv = selectEquip_->lv;
  // With a top level of 9, an item at 7 that gains 2 reaches it and gets the suffix; a gain of 1
  // does not.
  const std::string suffix = lv + addLv_ < MaxLv() ? "" : "(" + shell::Text("k_max") + ")";
  const std::string profit = shell::Text("k_equipSkill_1", CurrentProfit());
  if (addLv_ <= 0) {
    SetText("EquipLv", shell::Text("k_level", lv + 1));
    SetText("EquipAllProfit", profit);
    return;
  }
  const std::string gain = base::Format("+{0}", addLv_) + (suffix.empty() ? "" : " " + suffix);
  // An item stored at level 4 that gains 2 reads 5 followed by a coloured +2.
  SetText("EquipLv", shell::Text("k_level", base::Format("{0} {1}{2}</color>", lv + 1, kGain, gain)));
  SetText("EquipAllProfit",
          profit + base::Format(" " + std::string(kGain) + "+{0}%</color>",
                                core::BeanEquip::GetEquipUpgradeProfit(*selectEquip_, addLv_)));
}

void EquipLvUpItem::ResetData() {
  // The gain and its target are cleared together, so the next preview counts from the record's
  // present level.
  addLv_ = 0;
  target_ = {};
  const float fill = core::BeanEquip::GetExpProgress(*selectEquip_);
  Find<engine::Slider>("ProgressNext").SetValue(fill);
  Find<engine::Slider>("ProgressCurrent").SetValue(fill);
  SetShown("ProgressCurrent", true);
  consumeEquip_.clear();
  const int lv = selectEquip_->lv;
  SetText("TargetEquipLv", std::to_string(lv + 1));
  SetText("SelectInfo", shell::Text("k_equipupdateunselect"));
  // At the top level the upgrade button gives way to btMax.
  const bool atTop = lv >= MaxLv();
  SetText("EquipLv", atTop ? shell::Text("k_level", shell::Text("k_max")) : shell::Text("k_level", lv + 1));
  SetShown("UpgradeBtn", !atTop);
  SetShown("btMax", atTop);
  SetText("EquipAllProfit", shell::Text("k_equipSkill_1", CurrentProfit()));
}

void EquipLvUpItem::Click_SelectAllQualityEquips(int quality) {
  for (const auto& cell : tempEquipItems_) {
    if (cell && static_cast<int>(cell->Attr()->quality) == quality && !cell->Attr()->IsWorn())
      cell->SelectItem();
  }
}

void EquipLvUpItem::Click_UnselectAllQualityEquips(int quality) {
  for (const auto& cell : tempEquipItems_) {
    // There is no test for worn items here, so one that was selected singly is released too.
    if (cell && static_cast<int>(cell->Attr()->quality) == quality) cell->UnselectItem();
  }
}

void EquipLvUpItem::Click_Upgrade() {
  // When the feeding is refused, the selection and the preview stay as they are.
  if (!core::FeedEquip(selectEquip_, consumeEquip_)) return;
  consumeEquip_.clear();
  Find<shell::MyButton>("UpgradeBtn").SetInteractable(false);
  // Runs after the feeding because it reads the new level and experience from the record;
  // RefreshBag then drops the cells of what was consumed.
  ResetData();
  RefreshBag();
  for (int quality = 0; quality < core::kQualityCount; ++quality)
    Find<shell::MyToggle>(QualityToggle(quality)).TurnOff();
  // The equipment window lists the same records, so its grids must lose the consumed items and
  // show the new level.
  if (const auto window = EquipWindow::Instance()) window->RefreshEquipList();
}

}  // namespace ladle::inventory
