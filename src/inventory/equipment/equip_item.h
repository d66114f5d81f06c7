// The cell of an owned item, blueprint, egg or pet, shared by every list of them. The display mode decides
// what it shows and what a touch does; the cell also orders sorted lists.
#pragma once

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
  void SetData(core::EquipItem eqAttr, EquipShowType showType);
  // Redraws what follows the record: red dot, forge flag, level, worn mark, blueprint look.
  void UpdateEquipState();

  const core::EquipItem& Attr() const { return equipAttr_; }
  EquipShowType ShowType() const { return showType_; }

  // Below zero when this cell comes first.
  int CompareTo(const EquipItem* other) const;

 protected:
  void Bind() override;

 private:
  void ShowEquipInfo();

  core::EquipItem equipAttr_;
  EquipShowType showType_ = EquipShowType::Panel;
  bool canForge_ = false;
};

}  // namespace ladle::inventory
