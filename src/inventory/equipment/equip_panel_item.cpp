/*
 * Runs the panel that shows what the player wears and owns: eight slots, six tabs with a grid of
 * cells each, the pet figures, the total profit and the character's look. The inventory is the
 * source for both halves: InitEquipItemsState brings the cells in cells_ into line with the
 * records, and RefreshEquipBarState repaints the slots. Cells are kept between refreshes, so
 * records are matched to existing cells before new ones are made. The tab toggles choose the
 * visible grid, and redDots_ holds the last scan so that a switch of tabs can move the marks
 * without another.
 */
#include "inventory/equipment/equip_panel_item.h"

#include <algorithm>
#include <string>

#include "core/data/data_mgr.h"
#include "core/equip/equip_stats.h"
#include "core/equip/wearing.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/requests/progression_requests.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "core/utils/device_utils.h"
#include "engine/draw/image.h"
#include "engine/draw/rig.h"
#include "engine/templates/templates.h"
#include "engine/tween/motions.h"
#include "engine/ui/line_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "floor/map/map_mgr.h"
#include "inventory/equipment/equip_item.h"
#include "inventory/equipment/equip_window.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/mark_ctr.h"
#include "shell/texts/text.h"
#include "shell/widgets/ui_utils.h"

namespace ladle::inventory {

namespace {

using core::DataMgr;
using core::EquipType;
namespace guide = core::guide;

// A tab's number is its position here, in kGridNames and in ItemsOfTab, and it is stored in the
// slot rules. Tab 4, for example, is togRing, contentRing, the ring list and the tab of stRing, so
// a new order must be applied to all four.
constexpr const char* kTabNames[] = {"togHat", "togClothing", "togHand", "togPet", "togRing", "togNecklace"};
constexpr const char* kGridNames[] = {"contentHat", "contentClothes", "contentHand",
                                      "contentPet", "contentRing",    "contentNecklace"};
constexpr int kPetTab = 3;
constexpr float kTabScale = 1.2f;
constexpr float kTabTween = 0.1f;
// Height that the grid gives up on the pet tab, where the merge button is shown.
constexpr float kMergeButtonRoom = 185;
constexpr float kTabGapOfThree = 70;
constexpr float kTabGapOfFour = 26;
constexpr float kTabGapOfMany = 24;
constexpr float kTabBarEdge = 25;
constexpr float kTabBarEdgeOfFew = 18;
constexpr float kTabBarDepth = 4;
constexpr float kSmokeSeconds = 2;

core::EquipItems ItemsOfTab(int tab) {
  const core::BeanEquip& equip = DataMgr::beanEquip();
  switch (tab) {
    case 0:
      return equip.GetAllHatBeans();
    case 1:
      return equip.GetAllClothingBeans();
    case 2:
      return equip.GetAllHandBeans();
    case 3:
      return equip.GetAllPetBeans();
    case 4:
      return equip.GetAllRingBeans();
    default:
      return equip.GetAllNecklaceBeans();
  }
}

// The slots: their field, the tab that an empty one opens, and what locks them.
struct SlotRule {
  const char* name;
  int tab;
  // Empty for a slot that has no lock.
  std::optional<core::LockedSlot> tip;
};
// The order must match the cases of WornIn, which takes a position in this table. Positions 4 and
// 5 are the pets, and RefreshEquipBarState asks for them by number.
constexpr SlotRule kSlots[] = {
    {"stHat", 0, {}},
    {"stClothes", 1, {}},
    {"stHand1", 2, {}},
    {"stHand2", 2, core::LockedSlot::Hand2},
    {"stPet1", kPetTab, core::LockedSlot::Pet1},
    {"stPet2", kPetTab, core::LockedSlot::Pet2},
    {"stRing", 4, core::LockedSlot::Ring},
    {"stNecklace", 5, core::LockedSlot::Necklace},
};

bool IsLocked(core::LockedSlot slot) {
  const core::GameSetting& settings = core::Settings();
  switch (slot) {
    case core::LockedSlot::Pet1:
      return !settings.IsPet1Unlock();
    case core::LockedSlot::Pet2:
      return !settings.IsPet2Unlock();
    case core::LockedSlot::Ring:
      return !settings.IsRingUnlock();
    case core::LockedSlot::Hand2:
      return !settings.IsHand2Unlock();
    case core::LockedSlot::Necklace:
      return !settings.IsNecklaceUnlock();
  }
  return false;
}

// The first pet slot opens to the touch by the tutorial, not by the city.
bool IsTouchLocked(core::LockedSlot slot) {
  // ShowLayout draws the lock by IsLocked for this slot as well, so the picture and the response
  // to a touch follow different conditions.
  return slot == core::LockedSlot::Pet1 ? guide::GuidePet1Unlock.Get() == 0 : IsLocked(slot);
}

// Null means that nothing is worn in the slot; callers must test for it.
core::EquipItem WornIn(int slot) {
  const core::BeanEquip& equip = DataMgr::beanEquip();
  switch (slot) {
    case 0:
      return equip.GetEquipHat();
    case 1:
      return equip.GetEquipClothing();
    case 2:
      return equip.GetEquipLeftHand();
    case 3:
      return equip.GetEquipRightHand();
    case 4:
      return equip.GetEquipPet1();
    case 5:
      return equip.GetEquipPet2();
    case 6:
      return equip.GetEquipRing();
    default:
      return equip.GetEquipNecklace();
  }
}

}  // namespace

void EquipPanelItem::Bind() {
  for (const SlotRule& slot : kSlots) EmptySlot(slot.name);
  for (int tab = 0; tab < kTabCount; ++tab) SetShown(kGridNames[tab], false);
}

// The inventory, the look and the unlocks may have changed while the panel was hidden, so each
// showing reads them again.
void EquipPanelItem::OnEnable() {
  InitEquipItemsState();
  RefreshEquipBarState();
  UpdateSexState();
  ShowLayout();
}

void EquipPanelItem::OnStart() {
  for (int slot = 0; slot < static_cast<int>(std::size(kSlots)); ++slot)
    OnClick(kSlots[slot].name, [this, slot] { OnClickSlot(slot); });
  // These three have no lock rule, so ShowLayout passes over them and their lock picture is hidden
  // here once.
  for (const char* slot : {"stHat", "stClothes", "stHand1"}) SetShown(std::string(slot) + "/goLock", false);
  OnClick("btChangeSex", &EquipPanelItem::Click_ChangeSex);
  OnClick("btPlayerInfo", [] { EquipWindow::Instance()->ShowPlayerInfo(); });
  OnClick("btMergePet", [] { EquipWindow::Instance()->Click_ShowMergePet(); });
  for (int tab = 0; tab < kTabCount; ++tab) {
    auto& toggle = Find<engine::Toggle>(kTabNames[tab]);
    Keep(toggle.onChanged.Connect([this, tab, &toggle](bool isOn) {
      engine::Node& node = toggle.GetNode();
      // Stops the scaling still under way when tabs are switched quickly, so that two tweens do
      // not pull one tab to different sizes.
      engine::KillTweens(node);
      if (isOn) {
        shell::AudioMgr::PlaySound(shell::SoundName::TouchDown);
        // The row is laid out again at each step of the tween, so the neighbouring tabs make room
        // as this one grows.
        engine::ScaleTo(node, kTabScale, kTabTween).OnUpdate([this] { UpdateHorizontal(); });
      } else {
        engine::ScaleTo(node, 1, kTabTween).OnUpdate([this] { UpdateHorizontal(); });
      }
      OnToggleValueChange(isOn, tab);
    }));
  }
  // A box opened over the window brings items to its grids.
  Keep(core::ChangeNotify::Subscribe(core::ChangeNotifys::OpenBox, [this] {
    // A hidden panel can skip this, as OnEnable refreshes the cells and slots at the next showing.
    if (GetNode().IsActiveInHierarchy()) RefreshEquipList();
  }));
  Keep(core::ChangeNotify::Subscribe(core::ChangeNotifys::PetMerge, [this] {
    Find<engine::ScrollView>("scrollView").Content().SetAnchoredPosition({});
    RefreshEquipBarState();
  }));
  started_ = true;
  InitEquipItemsState();
  Find(kTabNames[0]).SetScale(kTabScale);
  for (int tab = 0; tab < kTabCount; ++tab) {
    // Set without notice, so the look of each tab is brought up to date by the direct call below.
    Find<engine::Toggle>(kTabNames[tab]).SetOnSilently(tab == 0);
    OnToggleValueChange(tab == 0, tab);
  }
  SetShown("btMergePet", false);
  // Each call in the loop hides all the grids, so the calls for tabs 1 to 5 have hidden the first
  // one again. This last call brings it back.
  OnToggleValueChange(true, 0);
}

void EquipPanelItem::RefreshEquipList() {
  InitEquipItemsState();
  RefreshEquipBarState();
}

// Works in stages: forget dead handles, add cells for new records, remove cells whose record is
// gone, redraw the rest, then sort and update the red dots. Running it again without a change in
// the inventory adds no cells.
void EquipPanelItem::InitEquipItemsState() {
  bool arrowed = false;
  for (int tab = 0; tab < kTabCount; ++tab) {
    std::vector<engine::Handle<EquipItem>>& cells = cells_[tab];
    // Must come before the search, which dereferences the handles without a test.
    std::erase_if(cells, [](const engine::Handle<EquipItem>& cell) { return !cell; });
    for (const core::EquipItem& record : ItemsOfTab(tab)) {
      // Compares record pointers, not values, so two identical items keep separate cells.
      const auto found = std::ranges::find_if(
          cells, [&](const engine::Handle<EquipItem>& cell) { return cell->Attr() == record; });
      if (found == cells.end()) {
        engine::Node& node = engine::Instantiate("EquipItem", Find(kGridNames[tab]));
        EquipItem& cell = *node.Get<EquipItem>();
        cell.SetData(record, EquipShowType::Panel);
        cells.emplace_back(&cell);
        continue;
      }
      // The tutorial arrow goes to at most one cell per pass: the first suitable hat whose cell
      // existed before the pass. A negative level rules the item out.
      if (tab != 0 || arrowed || record->lv < 0) continue;
      // At step 1 the item must not be worn yet. At step 2 any listed hat will do, as long as the
      // upgrade step has not been done.
      const bool due = (guide::GuideEquip.Get() == 1 && !record->IsWorn()) ||
                       (guide::GuideEquip.Get() == 2 && guide::GuideEquipUpgrade.Get() == 0);
      if (!due) continue;
      arrowed = true;
      (*found)->SetGuideArrow(true);
      // Kept so that IsGuided can recognise the item and HideGuideArrow can find the cell later.
      guideEquipItem_ = found->Get();
    }
  }
  for (auto& cells : cells_) {
    std::erase_if(cells, [](const engine::Handle<EquipItem>& cell) {
      // A record can leave in two ways: marked as consumed, or no longer held by the inventory.
      // Either one removes the cell and its node.
      if (cell->Attr()->lv != core::kConsumedLv && core::DataMgr::beanEquip().Holds(cell->Attr()))
        return false;
      cell->GetNode().Destroy();
      return true;
    });
    for (const auto& cell : cells) cell->UpdateEquipState();
  }
  // Needs the removal above to be finished, because it reads the record behind every handle.
  SortEquipList();
  RedDotRefresh();
}

void EquipPanelItem::SortEquipList() {
  for (auto& cells : cells_) {
    // A stable sort keeps cells of equal rank from changing places between refreshes.
    std::ranges::stable_sort(cells,
                             [](const engine::Handle<EquipItem>& a, const engine::Handle<EquipItem>& b) {
                               return core::CellBefore(*a->Attr(), *b->Attr());
                             });
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
      cells[index]->GetNode().SetSiblingIndex(index);
      cells[index]->GetNode().SetName("cell" + std::to_string(index));
    }
  }
}

bool EquipPanelItem::IsGuided(const core::EquipItem& record) const {
  // The handle tests false once the guided cell has been destroyed, so the answer is then no.
  return guideEquipItem_ && guideEquipItem_->Attr() == record;
}

void EquipPanelItem::HideGuideArrow() {
  if (guideEquipItem_) guideEquipItem_->SetGuideArrow(false);
}

void EquipPanelItem::RedDotRefresh() {
  for (int tab = 0; tab < kTabCount; ++tab) {
    const core::EquipItems items = ItemsOfTab(tab);
    redDots_[tab] =
        std::ranges::any_of(items, [](const core::EquipItem& item) { return item->isShowRedDot == 1; });
    // Each tab has one mark for its open look and one for its closed look, and at most one of the
    // two is lit.
    const bool isOn = Find<engine::Toggle>(kTabNames[tab]).IsOn();
    Find<shell::MarkCtr>(std::string(kTabNames[tab]) + "/goRedDot").Set(redDots_[tab] && isOn);
    Find<shell::MarkCtr>(std::string(kTabNames[tab]) + "/goOffRedDot").Set(redDots_[tab] && !isOn);
  }
}

void EquipPanelItem::OnToggleValueChange(bool isOn, int idx) {
  if (idx < 0 || idx >= kTabCount) return;
  // A call for a tab that closes hides all the grids too, so the call for the tab that opens has
  // to come last.
  for (const char* grid : kGridNames) SetShown(grid, false);
  Find<engine::ScrollView>("scrollView").Content().SetAnchoredPosition({});
  const auto& tab = std::string(kTabNames[idx]);
  SetShown(tab + "/goIcon", isOn);
  SetShown(tab + "/goOffIcon", !isOn);
  Find<shell::MarkCtr>(tab + "/goRedDot").Set(redDots_[idx] && isOn);
  Find<shell::MarkCtr>(tab + "/goOffRedDot").Set(redDots_[idx] && !isOn);
  const bool onPets = idx == kPetTab && isOn;
  SetShown(kGridNames[idx], isOn);
  SetShown("btMergePet", onPets);
  engine::Node& view = Find("viewGrid");
  // The full height is read from a separate node, because this method changes the height of the
  // view itself; measuring the view would shrink it further with each call on the pet tab.
  const float full = Find("viewGridRoom").Size().y;
  // With a full height of 900 the pet tab gets 715 and the others 900, before a phone's safe area
  // is taken off.
  float height = onPets ? full - kMergeButtonRoom : full;
  if (core::Utils::CheckDeviceType() == core::Utils::DeviceType::Phone)
    height -= shell::Utils::ButtonSafeHeight();
  view.SetHeight(height);
}

void EquipPanelItem::UpdateTogState(int type) {
  // Relies on the toggle's change handler to switch the grid; a number outside the tabs is
  // ignored.
  if (type >= 0 && type < kTabCount) Find<engine::Toggle>(kTabNames[type]).SetOn(true);
}

void EquipPanelItem::UpdateHorizontal() const { Find("typeLayoutGroup").InvalidateLayout(); }

void EquipPanelItem::ShowLayout() {
  const core::GameSetting& settings = core::Settings();
  SetShown("togPet", settings.IsPet1Unlock());
  SetShown("togRing", settings.IsRingUnlock());
  SetShown("togNecklace", settings.IsNecklaceUnlock());
  // Slots follow the conditions for showing their button, while the tabs above follow the unlocks.
  // A slot can therefore be visible while still locked, with its lock drawn below.
  SetShown("stHand2", settings.IsShowHand2Button());
  SetShown("stPet2", settings.IsShowPet2Button());
  SetShown("stRing", settings.IsShowRingButton());
  SetShown("stNecklace", settings.IsShowNecklaceButton());
  for (const SlotRule& slot : kSlots) {
    if (slot.tip) SetShown(std::string(slot.name) + "/goLock", IsLocked(*slot.tip));
  }
  // Fewer tabs stand further apart.
  auto& bar = Find<engine::Row>("typeLayoutGroup");
  // The ring is tested first, so its unlock decides the gap whatever the pet's state. With the
  // ring locked and the pet unlocked the gap is 26; with both locked it is 70.
  bar.SetGap(settings.IsRingUnlock()   ? kTabGapOfMany
             : settings.IsPet1Unlock() ? kTabGapOfFour
                                       : kTabGapOfThree);
  // The wider edge needs both jewellery tabs; the ring alone changes the gap but not the edge.
  const float edge = settings.IsRingUnlock() && settings.IsNecklaceUnlock() ? kTabBarEdge : kTabBarEdgeOfFew;
  bar.SetPadding({edge, kTabBarDepth, edge, kTabBarDepth});
}

void EquipPanelItem::OnClickSlot(int slot) {
  const SlotRule& rule = kSlots[slot];
  // The lock is tested before the contents, so a locked slot answers with the tip even if
  // something is worn there. After that a worn item opens its details, and an empty slot opens the
  // tab that can fill it.
  if (rule.tip && IsTouchLocked(*rule.tip)) {
    core::Open(core::EquipLockTipRequest{*rule.tip});
    return;
  }
  if (const core::EquipItem worn = WornIn(slot)) return EquipWindow::ShowEquipInfo(worn, true);
  UpdateTogState(rule.tab);
}

// The item is not needed, because the slots are read from the inventory. The call must therefore
// come after the inventory has changed.
void EquipPanelItem::WearOrRemoveEquip(const core::EquipAttr& /*item*/) { RefreshEquipBarState(); }

// Every slot shows what the inventory says is worn there, so nothing taken off or spent stays painted.
void EquipPanelItem::RefreshEquipBarState() {
  for (int slot = 0; slot < static_cast<int>(std::size(kSlots)); ++slot) {
    const core::EquipItem worn = WornIn(slot);
    if (worn) {
      PaintSlot(kSlots[slot].name, *worn);
    } else {
      EmptySlot(kSlots[slot].name);
    }
  }
  // The record returned by WornIn lives until the end of the statement, so the bare pointer stays
  // valid during the call.
  ShowPetView(0, WornIn(4).get());
  ShowPetView(1, WornIn(5).get());
  GetWearEquipInfo();
}

void EquipPanelItem::PaintSlot(std::string_view slot, const core::EquipAttr& item) const {
  const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(item.id);
  const core::EquipQualitySprites& look = core::Settings().GetEquipQualitySprites(item.quality);
  const std::string path(slot);
  SetShown(path + "/iQualityBack", true);
  SetSprite(path + "/iEquipIcon", row ? core::Settings().GetEquipIcon(row->IconName) : "");
  SetSprite(path + "/iQualityBack", look.equipZbBg);
  SetSprite(path + "/iQualityLvBack", look.equipTopLeftBg);
  // An egg shows no level badge.
  SetShown(path + "/iQualityLvBack", item.type != EquipType::EquipEgg);
  // Stored levels start at zero and special ones lie below it: -1 and 0 both read 1, and 4 reads
  // 5.
  SetText(path + "/tEquipLv", std::to_string(std::max(item.lv, 0) + 1));
}

void EquipPanelItem::EmptySlot(std::string_view slot) const {
  // PaintSlot shows this same node again when something is worn.
  SetShown(std::string(slot) + "/iQualityBack", false);
}

void EquipPanelItem::ShowPetView(int index, const core::EquipAttr* pet) const {
  auto& view = Find<engine::Rig>(index == 0 ? "petView1" : "petView2");
  const core::GameDatas::Equip* row = pet ? DataMgr::dataEquip().GetEquip(pet->id) : nullptr;
  // The skin is checked before it is set, so an empty slot, an egg or a pet without a matching
  // skin hides the figure.
  const bool shown = row && pet->type == EquipType::EquipPet && view.HasSkin(row->SkinName);
  view.SetActive(shown);
  if (!shown) return;
  view.SetSkin(row->SkinName);
  view.Play("idle", true);
}

void EquipPanelItem::GetWearEquipInfo() const {
  const int profit =
      DataMgr::SkillValue(core::EquipSkill::Profit) + floor::MapMgr::ActivePetBonus().petProfit;
  SetText("tPlayerAllProfit", shell::Text("k_equipSkill_1", profit));
}

void EquipPanelItem::UpdateSexState() const {
  // Zero shows sprNan and any other value sprNv, so exactly one of the two is visible.
  const bool girl = DataMgr::beanPlayer().PlayerSex() != 0;
  SetShown("sprNv", girl);
  SetShown("sprNan", !girl);
}

void EquipPanelItem::Click_ChangeSex() {
  core::ChangeSex();
  UpdateSexState();
  // Plays on a copy, so quick repeated touches each get their own smoke and the template stays as
  // it was.
  engine::Node& smoke = Find("effYan").Clone(Find("effYan").Parent(), true);
  smoke.SetActive(true);
  // The handle, unlike a plain pointer, can tell whether the copy was already destroyed within the
  // two seconds.
  Invoke(kSmokeSeconds, [handle = engine::Handle<engine::Node>(&smoke)] {
    if (handle) handle->Destroy();
  });
}

}  // namespace ladle::inventory
