// The body of the equipment window: the eight slots with what is worn, the avatar and its pets, the total
// profit, and six tabs of grids of the player's items.
#pragma once

#include <array>
#include <vector>

#include "core/records/bean_equip.h"
#include "shell/windows/view.h"

namespace ladle::inventory {

class EquipItem;

class EquipPanelItem : public shell::View {
 public:
  // After any change of the inventory while the window is open.
  void RefreshEquipList();
  // Repaints the slot of an item whose worn state has changed.
  void WearOrRemoveEquip(const core::EquipAttr& item);
  void RedDotRefresh();
  // Turns on the tab of this index.
  void UpdateTogState(int type);

  // Whether the tutorial points at this record's cell.
  bool IsGuided(const core::EquipItem& record) const;
  void HideGuideArrow();

 protected:
  void Bind() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  struct Slot;
  static constexpr int kTabCount = 6;

  void InitEquipItemsState();
  void RefreshEquipBarState();
  void SortEquipList();
  void GetWearEquipInfo() const;
  void UpdateSexState() const;
  void OnToggleValueChange(bool isOn, int idx);
  void UpdateHorizontal() const;
  void ShowLayout();
  void OnClickSlot(int slot);
  void Click_ChangeSex();
  void PaintSlot(std::string_view slot, const core::EquipAttr& item) const;
  void EmptySlot(std::string_view slot) const;
  void ShowPetView(int index, const core::EquipAttr* pet) const;
  void PromoteSecond(core::EquipType type) const;

  std::array<std::vector<engine::Handle<EquipItem>>, kTabCount> cells_;
  std::array<bool, kTabCount> redDots_{};
  engine::Handle<EquipItem> guideEquipItem_;
  bool started_ = false;
};

}  // namespace ladle::inventory
