// The cell of an owned item, blueprint, egg or pet, shared by every list of them. The display mode decides
// what it shows and what a touch does; the lists that pick several items use its selection. The cell also
// orders sorted lists.
#pragma once

#include <functional>
#include <vector>

#include "core/records/bean_equip.h"
#include "shell/windows/view.h"

namespace ladle::inventory {

// By where the cell is listed.
enum class EquipShowType {
  Panel = 0,        // the equipment panel's grids, the forge showcase
  FeedList = 1,     // the items that a level-up consumes
  Donation = 2,     // the club's donation list
  OpenedBoxes = 3,  // what opening all boxes brought
  HatchedEgg = 4,
  PetMerge = 5,
  ListInfo = 6,  // the rows of the item list window
  Preview = 7,   // the item of the preview window
};

class EquipItem : public shell::View {
 public:
  // Told of each selection and deselection, in the modes that select.
  using SelectionListener = std::function<void(EquipItem& cell, bool isSelected)>;

  void SetData(core::EquipItem record, EquipShowType showType);
  const core::EquipItem& Attr() const { return equipAttr_; }
  EquipShowType ShowType() const { return showType_; }
  void SetSelectionListener(SelectionListener listener) { listener_ = std::move(listener); }
  // In the merge grid, whether an unselected cell may be picked now.
  void SetCanSelect(std::function<bool()> canSelect) { canSelect_ = std::move(canSelect); }

  // Redraws what follows the record: red dot, forge flag, level, worn mark, blueprint look.
  void UpdateEquipState();
  void SetForgeGoState(const std::vector<int>& needEquipsId) const;
  void SetGuideArrow(bool shown) const;

  bool IsSelected() const { return isSelect_; }
  // These report to the listener; the bulk forms do not, and say whether they changed anything.
  void SelectItem();
  void UnselectItem();
  bool SelectItemAll();
  bool UnselectItemAll();

  void Click_Info() const;

  // Below zero when this cell comes first.
  int CompareTo(const EquipItem* other) const;

 protected:
  void Bind() override;

 private:
  void ShowEquipInfo();
  void ShowSelection(bool isSelected);

  core::EquipItem equipAttr_;
  EquipShowType showType_ = EquipShowType::Panel;
  bool canForge_ = false;
  bool isSelect_ = false;
  SelectionListener listener_;
  std::function<bool()> canSelect_;
};

}  // namespace ladle::inventory
