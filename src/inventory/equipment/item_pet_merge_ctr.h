// One slot of pet merging: the base, a fuel, or the result that a merge would give.
#pragma once

#include "core/records/bean_equip.h"
#include "shell/windows/view.h"

namespace ladle::inventory {

class EquipItem;

class ItemPetMergeCtr : public shell::View {
 public:
  // A cell of the merge grid is bound.
  bool isChecked() const { return static_cast<bool>(equipItem_); }
  const core::EquipItem& equipAttr() const { return equipAttr_; }
  EquipItem* equipItem() const { return equipItem_.Get(); }

  void Init();
  void Select(EquipItem& item);
  // Shows a record that belongs to no cell.
  void Select(const core::EquipItem& attr);
  // Deselects the bound cell, then empties the slot.
  void UnSelect();
  bool IsSelf(const core::EquipItem& attr) const { return equipAttr_ && equipAttr_ == attr; }

 private:
  engine::Handle<EquipItem> equipItem_;
  core::EquipItem equipAttr_;
};

}  // namespace ladle::inventory
