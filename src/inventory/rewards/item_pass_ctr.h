// One level of the current city's pass: its free reward and its gold one, each claimed once the level is
// reached, and the gold one only once the gold pass is bought. The pass window lists these rows.
#pragma once

#include "inventory/rewards/reward_base.h"
#include "shell/windows/view.h"

namespace ladle::inventory {

// A pass reward remembers its level, for what is reported of its claim.
class ItemPassReward : public RewardBase {
 public:
  void SetData(int lv, core::RewardType type, double value) {
    lv_ = lv;
    RewardBase::SetData(type, value);
  }
  int Lv() const { return lv_; }

 private:
  using RewardBase::SetData;
  int lv_ = 0;
};

class ItemPassCtr : public shell::View {
 public:
  void SetData(int lv, bool isLast);
  void UpdateHud();
  // Whether a reward of this row can be claimed now.
  bool CanGet() const;
  int Lv() const { return lv_; }

  // Its owner refreshes after a claim.
  void SetClaimed(std::function<void()> claimed) { claimed_ = std::move(claimed); }

 protected:
  void Bind() override;

 private:
  void Click_Get(int type);

  int lv_ = 0;
  bool isLast_ = false;
  engine::Handle<ItemPassReward> itemFreeReward_;
  engine::Handle<ItemPassReward> itemGoldReward_;
  std::function<void()> claimed_;
};

}  // namespace ladle::inventory
