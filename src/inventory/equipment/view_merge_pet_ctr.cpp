/*
 * Lets the player pick a base and its fuels from a grid, previews the result, merges them and
 * plays the merge. Picks arrive through each cell's listener: the first becomes the base and sets
 * fuelsInUse_, later ones fill the free fuel slots, and the preview and the merge button are then
 * worked out anew. Click_Merge hands the records to ViewMergePetAnimCtr, which has slots of its
 * own, so the slots here can be emptied at once. Slots point at cells of the grid and must be
 * released before those cells are destroyed.
 */
#include "inventory/equipment/view_merge_pet_ctr.h"

#include <algorithm>
#include <string>

#include "core/data/data_mgr.h"
#include "core/equip/equip_stats.h"
#include "core/equip/pet_merging.h"
#include "core/notify/change_notify.h"
#include "core/settings/game_setting.h"
#include "engine/draw/rig.h"
#include "engine/templates/templates.h"
#include "engine/tween/motions.h"
#include "engine/ui/scroll_view.h"
#include "inventory/equipment/equip_item.h"
#include "inventory/equipment/equip_panel_item.h"
#include "inventory/equipment/equip_window.h"
#include "inventory/equipment/item_pet_merge_ctr.h"
#include "shell/audio/audio_mgr.h"
#include "shell/texts/text.h"
#include "shell/widgets/my_button.h"
#include "shell/windows/back_key.h"

namespace ladle::inventory {

namespace {

using core::DataMgr;

std::string FuelSlot(int index) { return "fuel" + std::to_string(index); }

// The fuel counts that have a layout: 4 uses the node "rootMerge4" and the clip "1+4".
constexpr int kLayouts[] = {2, 4, 5, 9};
// The share of a merge clip after which its flash comes.
constexpr float kDrawnIn = 0.74f;

}  // namespace

void ViewMergePetCtr::Bind() {
  mergeTarget_ = &Find<ItemPetMergeCtr>("mergeTarget");
  mergeCurr_ = &Find<ItemPetMergeCtr>("mergeCurr");
  for (int index = 0; index < kFuelSlots; ++index)
    mergeFuelItems_.push_back(&Find<ItemPetMergeCtr>(FuelSlot(index)));
}

void ViewMergePetCtr::OnStart() {
  OnClick("btMerge", &ViewMergePetCtr::Click_Merge);
  OnClick("btCloseMerge", &ViewMergePetCtr::CloseWindow);
  OnClick("mergeCurr", [this] { Click_Target(0); });
  for (int index = 0; index < kFuelSlots; ++index)
    OnClick(FuelSlot(index), [this, index] { Click_Target(index + 1); });
  for (const auto kind : {core::ChangeNotifys::PetMerge, core::ChangeNotifys::OpenBox}) {
    Keep(core::ChangeNotify::Subscribe(kind, [this] {
      // An inactive view can skip this, since Show makes the cells anew.
      if (GetNode().IsActiveInHierarchy()) CreateItems();
    }));
  }
}

void ViewMergePetCtr::Show() {
  Find<shell::MyButton>("btMerge").SetInteractable(false);
  shell::BackKey::AddOpenWindow(GetNode(), [this] { CloseWindow(); });
  // Init drops the bindings without telling the cells, which is enough here because CreateItems
  // replaces them all.
  InitAllItems();
  SetActive(true);
  CreateItems();
}

void ViewMergePetCtr::CloseWindow() { SetActive(false); }

void ViewMergePetCtr::InitAllItems() {
  mergeCurr_->Init();
  mergeTarget_->Init();
  for (ItemPetMergeCtr* slot : mergeFuelItems_) slot->Init();
  fuelsInUse_ = 0;
  SetShown("viewWaitSelectInfo", true);
  SetShown("viewSelectInfo", false);
}

// The cells are made anew, so no record is left in a slot whose cell is gone.
void ViewMergePetCtr::CreateItems() {
  // Done while the old cells still exist, because releasing a slot calls UnselectItem on its cell.
  if (mergeCurr_->equipAttr()) ReleaseAllItems();
  for (const auto& cell : tempItems_) {
    if (cell) cell->GetNode().Destroy();
  }
  tempItems_.clear();
  for (const core::EquipItem& record : DataMgr::beanEquip().GetAllCanMergePetBeans()) {
    EquipItem& cell =
        *engine::Instantiate("EquipItem", Find<engine::ScrollView>("scrollRect").Content()).Get<EquipItem>();
    cell.SetData(record, EquipShowType::PetMerge);
    // Picking stays open until the base and the last fuel slot in use are filled.
    cell.SetCanSelect([this] { return !CheckCanMerge(); });
    // Unpicking passes the record alone, since slots are found again by comparing records.
    cell.SetSelectionListener([this](EquipItem& picked, bool isSelected) {
      isSelected ? SelectEquip(picked) : UnSelectEquip(picked.Attr());
    });
    tempItems_.emplace_back(&cell);
  }
  // The handles are sorted first and the nodes then follow by sibling index. The sort is stable,
  // so records that CellBefore ranks equal keep the order in which they were fetched.
  std::ranges::stable_sort(
      tempItems_, [](const auto& a, const auto& b) { return core::CellBefore(*a->Attr(), *b->Attr()); });
  for (int index = 0; index < static_cast<int>(tempItems_.size()); ++index) {
    tempItems_[index]->GetNode().SetSiblingIndex(index);
    tempItems_[index]->GetNode().SetName("cell" + std::to_string(index));
  }
}

bool ViewMergePetCtr::CheckCanMerge() const {
  // all_of is true for an empty range, so without this test a view with no base would count as
  // ready to merge.
  if (fuelsInUse_ == 0) return false;
  return std::all_of(mergeFuelItems_.begin(), mergeFuelItems_.begin() + fuelsInUse_,
                     [](const ItemPetMergeCtr* slot) { return slot->isChecked(); });
}

core::EquipItems ViewMergePetCtr::Fuels() const {
  core::EquipItems fuels;
  for (int index = 0; index < fuelsInUse_; ++index) {
    // Gaps are skipped: with slots 0 and 2 filled, the list holds those two records in that order.
    if (mergeFuelItems_[index]->isChecked()) fuels.push_back(mergeFuelItems_[index]->equipAttr());
  }
  return fuels;
}

// Uses the fuels picked so far, not a full set. The result is a new record that belongs to no
// cell, so the target slot stays unchecked. A base must be set, as it is dereferenced.
void ViewMergePetCtr::ShowResult() {
  mergeTarget_->Select(
      std::make_shared<core::EquipAttr>(core::MergeResult(*mergeCurr_->equipAttr(), Fuels())));
}

void ViewMergePetCtr::SelectEquip(EquipItem& cell) {
  if (!mergeCurr_->equipAttr()) {
    mergeCurr_->Select(cell);
    const core::EquipAttr& base = *cell.Attr();
    // Capped because the list holds only kFuelSlots slots. For a need of 4, the slots with an
    // index below 4 are shown.
    fuelsInUse_ = std::min(core::MergeFuelCount(base), kFuelSlots);
    for (int index = 0; index < kFuelSlots; ++index) mergeFuelItems_[index]->SetActive(index < fuelsInUse_);
    ShowResult();
    const core::EquipQualitySprites& look = core::Settings().GetEquipQualitySprites(base.quality);
    SetText("tNeedInfo",
            shell::Text("k_needPetNum", fuelsInUse_, shell::Text(look.qualityKey),
                        shell::Text(base.type == core::EquipType::EquipEgg ? "k_eggs" : "k_pets")));
    SetShown("viewWaitSelectInfo", false);
    SetShown("viewSelectInfo", true);
    HidedOtherItems(base);
  } else {
    // Takes the first free slot, so a gap left by an unpicked fuel is filled before the slots
    // after it.
    for (int index = 0; index < fuelsInUse_; ++index) {
      if (mergeFuelItems_[index]->isChecked()) continue;
      mergeFuelItems_[index]->Select(cell);
      break;
    }
    ShowResult();
  }
  Find<shell::MyButton>("btMerge").SetInteractable(CheckCanMerge());
}

void ViewMergePetCtr::UnSelectEquip(const core::EquipItem& record) {
  // The fuels were chosen to suit the base, so unpicking the base empties the whole choice.
  if (mergeCurr_->IsSelf(record)) {
    ReleaseAllItems();
  } else {
    for (int index = 0; index < fuelsInUse_; ++index) {
      if (mergeFuelItems_[index]->IsSelf(record)) mergeFuelItems_[index]->UnSelect();
    }
    // ShowResult dereferences the base, so it is skipped while the base slot is empty.
    if (mergeCurr_->equipAttr()) ShowResult();
  }
  Find<shell::MyButton>("btMerge").SetInteractable(CheckCanMerge());
}

// fuelsInUse_ keeps its count here: the emptied slots already make CheckCanMerge false, and the
// next base sets it anew.
void ViewMergePetCtr::ReleaseAllItems() {
  mergeCurr_->UnSelect();
  mergeTarget_->UnSelect();
  for (int index = 0; index < fuelsInUse_; ++index) mergeFuelItems_[index]->UnSelect();
  SetShown("viewWaitSelectInfo", true);
  SetShown("viewSelectInfo", false);
  // Brings back the cells that HidedOtherItems has filtered out.
  for (const auto& cell : tempItems_) {
    if (cell) cell->SetActive(true);
  }
}

void ViewMergePetCtr::HidedOtherItems(const core::EquipAttr& base) {
  for (const auto& cell : tempItems_) {
    const core::EquipAttr& other = *cell->Attr();
    // The base's own cell passes this test too, so it stays in the grid and can be unpicked there.
    cell->SetActive(other.quality == base.quality && other.type == base.type);
  }
  // The list may now be much shorter, and the old scroll position could lie past its end.
  Find<engine::ScrollView>("scrollRect").Content().SetAnchoredPosition({});
}

// Index 0 is the base and the fuels follow one higher: 3 empties fuel slot 2. An index beyond the
// slots in use does nothing.
void ViewMergePetCtr::Click_Target(int index) {
  if (index == 0) {
    if (mergeCurr_->equipAttr()) ReleaseAllItems();
  } else if (index - 1 < fuelsInUse_) {
    mergeFuelItems_[index - 1]->UnSelect();
  }
  Find<shell::MyButton>("btMerge").SetInteractable(CheckCanMerge());
}

void ViewMergePetCtr::Click_Merge() {
  if (!CheckCanMerge()) return;
  // A copy, not a reference into the slot, because ReleaseAllItems clears the slot's record
  // further down.
  const core::EquipItem base = mergeCurr_->equipAttr();
  const core::EquipItems fuels = Fuels();
  const core::EquipItem merged = core::MergePets(base, fuels);
  if (!merged) return;
  const auto window = EquipWindow::Instance();
  window->viewMergePetAnim().Show(merged, base, fuels);
  ReleaseAllItems();
  window->RefreshEquipList();
  CloseWindow();
}

void ViewMergePetAnimCtr::Bind() {
  // The resting places are read once, before a merge has moved the fuels, and Show puts each fuel
  // back from here.
  for (const int layout : kLayouts) {
    const std::string root = "rootMerge" + std::to_string(layout);
    for (int index = 0; index < layout; ++index)
      homes_[root].push_back(Find(root + "/fuel" + std::to_string(index)).AnchoredPosition());
  }
}

void ViewMergePetAnimCtr::OnStart() {
  auto& rig = Find<engine::Rig>("mergeRig");
  Keep(rig.eventReached.Connect([this](const std::string& name) {
    if (name == "huanka") OnHuanka();
  }));
  // The end of the clip closes the view, so it stays up exactly as long as the clip plays.
  Keep(rig.completed.Connect([this](const std::string&) { SetActive(false); }));
}

void ViewMergePetAnimCtr::Show(const core::EquipItem& itemN, const core::EquipItem& itemO,
                               const core::EquipItems& fuels) {
  SetActive(true);
  auto& itemNew = Find<ItemPetMergeCtr>("itemNew");
  itemNew.Select(itemN);
  // The result waits hidden until the "huanka" event swaps it for the old base.
  itemNew.SetActive(false);
  auto& itemOld = Find<ItemPetMergeCtr>("itemOld");
  itemOld.Select(itemO);
  itemOld.SetActive(true);
  for (const int layout : kLayouts) SetShown("rootMerge" + std::to_string(layout), false);
  const int count = static_cast<int>(fuels.size());
  // A count such as 3 has no root node and no entry in homes_, so the view is hidden again before
  // either is looked up.
  if (std::ranges::find(kLayouts, count) == std::end(kLayouts)) return SetActive(false);
  const std::string root = "rootMerge" + std::to_string(count);
  SetShown(root, true);
  auto& rig = Find<engine::Rig>("mergeRig");
  const std::string clip = "1+" + std::to_string(count);
  for (int index = 0; index < count; ++index) {
    auto& slot = Find<ItemPetMergeCtr>(root + "/fuel" + std::to_string(index));
    slot.Select(fuels[index]);
    slot.SetActive(true);
    // Drawn in towards the base until the flash.
    engine::Node& node = slot.GetNode();
    // A move left over from an earlier merge would pull the node away from the place set next.
    engine::KillTweens(node);
    node.SetAnchoredPosition(homes_.at(root)[index]);
    // A clip of 2 s gives a move of 1.48 s.
    engine::AnchoredMoveTo(node, {}, rig.ClipLength(clip) * kDrawnIn);
  }
  rig.Play(clip, false);
}

void ViewMergePetAnimCtr::OnHuanka() {
  SetShown("itemNew", true);
  SetShown("itemOld", false);
  // Goes through every layout because the count used by Show is not kept; Show turns the fuels it
  // needs on again.
  for (const int layout : kLayouts) {
    for (int index = 0; index < layout; ++index)
      SetShown("rootMerge" + std::to_string(layout) + "/fuel" + std::to_string(index), false);
  }
  shell::AudioMgr::PlaySound(shell::SoundName::ForgeEquip);
}

}  // namespace ladle::inventory
