// Merging eggs or pets: a base, the fuels of its kind and quality, and the result shown in advance.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/records/bean_equip.h"
#include "shell/windows/view.h"

namespace ladle::inventory {

class EquipItem;
class ItemPetMergeCtr;

class ViewMergePetCtr : public shell::View {
 public:
  // As many as the largest number of fuels that a merge takes.
  static constexpr int kFuelSlots = 9;

  void Show();
  void CloseWindow();
  // Every fuel slot in use is filled.
  bool CheckCanMerge() const;
  void Click_Target(int index);

 protected:
  void Bind() override;
  void OnStart() override;

 private:
  void SelectEquip(EquipItem& cell);
  void UnSelectEquip(const core::EquipItem& record);
  void CreateItems();
  void InitAllItems();
  void ReleaseAllItems();
  void HidedOtherItems(const core::EquipAttr& base);
  void ShowResult();
  core::EquipItems Fuels() const;
  void Click_Merge();

  ItemPetMergeCtr* mergeTarget_ = nullptr;
  ItemPetMergeCtr* mergeCurr_ = nullptr;
  std::vector<ItemPetMergeCtr*> mergeFuelItems_;
  int fuelsInUse_ = 0;
  std::vector<engine::Handle<EquipItem>> tempItems_;
};

// Plays a merge over the window: the fuels fly into the base, which turns into the result.
class ViewMergePetAnimCtr : public shell::View {
 public:
  void Show(const core::EquipItem& itemN, const core::EquipItem& itemO, const core::EquipItems& fuels);

 protected:
  void Bind() override;
  void OnStart() override;

 private:
  void OnHuanka();

  std::map<std::string, std::vector<engine::Vec2>> homes_;  // of each layout's fuels
};

}  // namespace ladle::inventory
