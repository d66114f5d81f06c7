// One entry of the merchant's stock: the goods, their price in merchant gems, and the mark once bought.
#pragma once

#include "base/signal.h"
#include "core/calendar/merchant_mgr.h"
#include "core/records/equip_attr.h"
#include "shell/windows/view.h"

namespace ladle::progression {

class ItemMerchantStockCtr : public shell::View {
 public:
  void SetData(int index);
  void UpdateHud();

 protected:
  void Bind() override;
  void OnEnable() override;
  void OnDisable() override { merchantGems_ = {}; }

 private:
  core::BeanMerchant* Bean() const;
  void Click_Buy();
  void Click_Equip() const;
  void ShowBought(const core::BeanMerchant& goods);

  int index_ = -1;
  core::EquipAttr sellEquip_;
  base::Subscription merchantGems_;
};

}  // namespace ladle::progression
