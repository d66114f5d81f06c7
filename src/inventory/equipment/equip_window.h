// The full-screen window of equipment, eggs and pets. It hosts the panel of slots and grids and the
// panels over it, and forwards to them; it owns the forge showcase and the HUD button's dot.
#pragma once

#include "core/records/bean_equip.h"
#include "core/requests/feature_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::inventory {

class EquipPanelItem;
class EquipLvUpItem;
class EquipPlayerInfoItem;
class EquipBluePointInfoItem;
class ViewMergePetCtr;
class ViewMergePetAnimCtr;

class EquipWindow : public shell::BaseWindow<EquipWindow, core::EquipRequest> {
 public:
  bool CanShowRedDot() const override;

  EquipPanelItem& equipPanelItem() const { return *equipPanelItem_; }
  EquipLvUpItem& equipLvUpItem() const { return *equipLvUpItem_; }
  ViewMergePetCtr& viewMergePet() const { return *viewMergePet_; }
  ViewMergePetAnimCtr& viewMergePetAnim() const { return *viewMergePetAnim_; }

  void RefreshEquipList() const;
  void RefreshEquip(const core::EquipItem& item) const;
  void RedDotRefresh() const;
  void ShowEquipUpgrade(const core::EquipItem& item) const;
  void ShowPlayerInfo() const;
  void ShowBluePointInfo(const core::EquipItem& item) const;
  void Click_ShowMergePet() const;
  static void ShowEquipInfo(const core::EquipItem& item, bool isShowBtn);
  static void ShowEquipInfo(const core::GameDatas::Equip& row);
  // Forged just now: a short celebration of the item.
  void ShowForgeEquip(const core::EquipItem& item);

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;
  void WindowHided() override;

 private:
  void Click_Close();
  void CloseForgeEquip();

  EquipPanelItem* equipPanelItem_ = nullptr;                  // a part of its template
  EquipLvUpItem* equipLvUpItem_ = nullptr;                    // a part of its template
  EquipPlayerInfoItem* equipPlayerInfoItem_ = nullptr;        // a part of its template
  EquipBluePointInfoItem* equipBluePointInfoItem_ = nullptr;  // a part of its template
  ViewMergePetCtr* viewMergePet_ = nullptr;                   // a part of its template
  ViewMergePetAnimCtr* viewMergePetAnim_ = nullptr;           // a part of its template
  engine::Timer shopDotCheck_;
};

}  // namespace ladle::inventory
