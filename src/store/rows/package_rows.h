// The kinds of buy row: a plain product, a pack with its contents, the event's offer, the no-ads pack, a pack
// with an item card, and a level of the special worker.
#pragma once

#include <string>
#include <vector>

#include "core/tables/rows/equip_rows.h"
#include "store/rows/purchase_row.h"

namespace ladle::store {

// An event's own picture in a folder: "store/event_card_" and 3 give "store/event_card_fleurine".
std::string EventPicture(std::string_view folder, std::size_t eventIndex);

// A plain product, such as a pack of gems. Node: tName, the amount.
class ItemPurchaseCtr : public PurchaseRow {
 protected:
  void SetData() override;
};

// A pack: tGems, tTickets and tItem0, tItem1... for its item entries, each where there is one. With
// isEventPurchase, tEventTime counts down to the weekly event's end.
class ItemPackagePurchaseCtr : public PurchaseRow {
 protected:
  void Load(const engine::Attributes& attributes) override;
  void OnEnable() override;
  void SetData() override;

 private:
  void RefreshTimer();

  bool isEventPurchase_ = false;
};

// The offer of the running weekly event: purchaseIds and skus, one for each event. At the summer event it
// sets up nothing.
class ItemEventPackagePurchaseCtr : public ItemPackagePurchaseCtr {
 protected:
  void Load(const engine::Attributes& attributes) override;
  void OnEnable() override;

 private:
  std::vector<int> purchaseIds_;
  std::vector<std::string> skus_;
};

// Sold out for a player who has no ads already, whichever way. Nodes: tGems, tBoxNum.
class ItemNoadsPackagePurchaseCtr : public PurchaseRow {
 protected:
  void SetData() override;
  bool IsBuyable() const override;
};

// A pack with an item card: tGems, tBoxNum, the card iEquipBack, iEquipIcon, iLvBack, iQualityBack, tQuality,
// and for the starter pack tTime, its countdown.
class ItemEquipPackagePurchaseCtr : public PurchaseRow {
 protected:
  void OnEnable() override;
  void SetData() override;
  void PurchaseSucc() override;

 private:
  void RefreshTimer();
  void Click_Equip() const;

  const core::GameDatas::Equip* rewardEquip_ = nullptr;
};

// A level of the special worker. Its discount shows only while it can be bought.
class ItemUpgradeWorkerPurchaseCtr : public PurchaseRow {
 public:
  void UpdateHud() override;

 protected:
  void PurchaseSucc() override;
};

}  // namespace ladle::store
