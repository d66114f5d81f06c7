// The details of one item and what can be done with it: wear or take off and level up equipment; feed and
// hatch an egg; feed, carry and level up a pet. Another's item, or a row of the table, shows no buttons.
#pragma once

#include "core/requests/equip_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::inventory {

class EquipInfoWindow : public shell::BaseWindow<EquipInfoWindow, core::EquipInfoRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void RefreshHud() override;
  void WindowHided() override;

 private:
  bool IsOwn() const;
  void ShowEquipInfo(const core::EquipAttr& item, bool isShowBtn);
  void ShowEquipBlueprintInfo(const core::GameDatas::Equip& row);
  void GetWearEquip(const core::EquipAttr& item) const;
  void SetPetInfo(const core::EquipAttr& pet) const;
  void UpdateEggInfo();
  void UpdatePetInfo();
  void ShowHeader(const core::GameDatas::Equip& row, core::EquipQuality quality, int shownLv) const;
  void ShowSkillLines(const core::GameDatas::Equip& row, bool fromFirst) const;
  void AfterWearing();

  void OnWearClick();
  void OnLvUpClick();
  void Click_EquipPet();
  void Click_FeedEgg();
  void Click_HatchEgg();
  void Click_FeedPet();
  void Click_UpgradePet();

  core::EquipItem equipAttr_;
};

}  // namespace ladle::inventory
