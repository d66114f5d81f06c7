// The donation tab of the club view: the player's spare items, eggs and blueprints, chosen one by one or a
// quality at a time, with what they would do to the club's level, and the button that gives them.
#pragma once

#include <vector>

#include "core/records/bean_equip.h"
#include "engine/draw/label.h"
#include "engine/runtime/handle.h"
#include "engine/tween/tween.h"
#include "inventory/equipment/equip_item.h"
#include "shell/windows/view.h"

namespace ladle::clubs {

class ViewSalvageCtr : public shell::View {
 public:
  // Builds the grid anew.
  void CreateEquipItems();

 protected:
  void Bind() override;
  void OnDisable() override;

 private:
  void OnSelection(inventory::EquipItem& cell, bool isSelected);
  void SelectAllQuality(int quality, bool select);
  void ResetSalvageState();
  void ShowSelection();
  void DoProgressAnim(int levels, float fill, bool isPlus);
  void PlusProgress(int levels, float fill);
  void SubProgress(int levels, float fill);
  engine::Tween BarTo(float value, float seconds);
  bool IsTopLevel() const;
  void UpdateInfo();
  void UpdateExpState(float seconds);
  engine::Label* ClubExpLabel();
  void Click_Salvage();

  // A step of the bar, and its last stretch.
  static constexpr float kDuration = 0.1F;
  static constexpr float kDurationSlow = 0.25F;

  std::vector<engine::Handle<inventory::EquipItem>> cells_;
  core::EquipItems consumeEquip_;
  // The worth of the choice, and of the one before it, from which the count starts.
  int allHasExp_ = 0;
  int tempExp_ = 0;
  // The levels that the bar shows gained so far.
  int addLv_ = 0;
  engine::Tween countTween_;
};

}  // namespace ladle::clubs
