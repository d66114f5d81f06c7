// The shop's rows that sell for gems or for an ad: a profit boost, a box, a pile of gold, this week's event
// box and the free box. Each takes its price and grants at once.
#pragma once

#include "base/date_time.h"
#include "base/signal.h"
#include "core/codes/box_type.h"
#include "core/numbers/long3.h"
#include "core/tables/rows/equip_rows.h"
#include "core/tables/rows/store_rows.h"
#include "engine/runtime/routine.h"
#include "shell/windows/view.h"

namespace ladle::store {

// A row that is bought with gems. Attribute: purchaseId. Nodes: btBuy, a PriceButton.
class GemRow : public shell::View {
 public:
  virtual bool IsAffordable() const;

 protected:
  void Load(const engine::Attributes& attributes) override;
  void OnCreate() override;
  void OnEnable() override { UpdateHud(); }

  virtual void UpdateHud();
  // With the gems taken already.
  virtual void Bought() = 0;

  int purchaseId_ = 0;
  const core::GameDatas::Shop* shopData_ = nullptr;

 private:
  void Click_Buy();
};

// The 2x (101) or 5x (102) profit boost. Nodes: btActive, tTitle1, tTitle2, tTime.
class ItemShopBoostCtr : public GemRow {
 protected:
  void OnCreate() override;
  void OnEnable() override;
  void UpdateHud() override;
  void Bought() override;

 private:
  engine::Routine RunTimer();
  base::DateTime EndTime() const;
};

// Gold of the restaurant, as much as its dishes earn in a while. Node: tNum.
class ItemShopCashCtr : public GemRow {
 protected:
  void UpdateHud() override;
  void Bought() override;

 private:
  core::Long3 num_;
};

// A box of the row's own code, opened at once. Nodes: tName, tNum. Hidden while no box window answers.
class ItemShopBoxCtr : public GemRow {
 protected:
  void OnCreate() override;
  void OnEnable() override;
  void UpdateHud() override;
  // Only while a box of its kind can be opened.
  bool IsAffordable() const override;
  void Bought() override;

  virtual core::BoxType Box() const { return static_cast<core::BoxType>(purchaseId_); }
};

// This week's event box: 106 to 109 for the four weekly events. Node: tEventTime. Hidden while no event runs,
// and in the summer.
class ItemShopEventBoxCtr : public ItemShopBoxCtr {
 public:
  void CheckShow() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { tick_ = {}; }
  core::BoxType Box() const override;

 private:
  // The best hat, clothes and hand item of this week's box, to look at.
  void ShowPreviews();
  const core::GameDatas::Equip* Preview(int type) const;
  void Click_ShowEquip(int type) const;

  base::Subscription tick_;
};

// One free box a day, then a few more for an ad each with a cool-down. Nodes: tName, tNum, tPrice, tBoxLv,
// tBoxExp, tCountDown, iExpProgress, viewPrice, goFree, goMark.
class ItemShopFreeBoxCtr : public shell::View {
 protected:
  void Load(const engine::Attributes& attributes) override {
    purchaseId_ = attributes.Int("purchaseId", purchaseId_);
  }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { tick_ = {}; }

 private:
  void UpdateHud();
  void UpdateCountDown();
  void Click_Ads();
  int BoxesLeft() const;

  int purchaseId_ = static_cast<int>(core::BoxType::FreeBox);
  base::Subscription tick_;
};

}  // namespace ladle::store
