// The panel over the equipment panel in which one item is levelled by feeding it others of its kind.
#pragma once

#include <vector>

#include "core/records/bean_equip.h"
#include "shell/windows/view.h"

namespace ladle::inventory {

class EquipItem;

class EquipLvUpItem : public shell::View {
 public:
  void ShowEquipUpgrade(const core::EquipItem& item);
  void Hide();
  void SelectEquip(const core::EquipItem& item);
  void UnSelectEquip(const core::EquipItem& item);
  void Click_SelectAllQualityEquips(int quality);
  void Click_UnselectAllQualityEquips(int quality);

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  void CreateItems();
  void SortBagList();
  void RefreshBag();
  std::vector<int> NeedEquipIds() const;
  void ResetData();
  void UpdateInfo();
  void Preview();
  void PlusProgress();
  void SubProgress();
  void Click_Upgrade();
  int CurrentProfit() const;
  void ShowSelectInfo();

  core::EquipItem selectEquip_;
  core::EquipItems consumeEquip_;
  std::vector<engine::Handle<EquipItem>> tempEquipItems_;
  int addLv_ = 0;
  core::EquipUpgradePreview target_;
};

}  // namespace ladle::inventory
