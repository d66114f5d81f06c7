// The ad track's milestones: each shows the ads it needs and its reward, which is claimed once a day.
#pragma once

#include "core/rewards/ads_track.h"
#include "inventory/rewards/reward_base.h"

namespace ladle::inventory {

// A milestone's reward. Its codes are the reward slot's first eleven, but its gold follows the dishes'
// income.
class AdsReward : public RewardBase {
 public:
  void SetData(int rewardType, int value);
  void UpdateHud() override;
  void ShowGrant(const core::RewardGrant& grant) const override;

 private:
  using RewardBase::SetData;
};

// Attribute: index, the milestone's position in the table.
class ItemAdsRewardCtr : public shell::View {
 public:
  void SetData();
  void UpdateHud();
  // Reached and not yet claimed.
  bool CanGet() const { return core::CanClaimAdsMilestone(index_); }
  int Index() const { return index_; }

  // Its window redraws after a claim.
  void SetClaimed(std::function<void()> claimed) { claimed_ = std::move(claimed); }

 protected:
  void Load(const engine::Attributes& attributes) override { index_ = attributes.Int("index"); }
  void Bind() override;

 private:
  void Click_Claim();

  int index_ = 0;
  engine::Handle<AdsReward> adsReward_;
  std::function<void()> claimed_;
};

}  // namespace ladle::inventory
