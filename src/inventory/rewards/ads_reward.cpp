/*
 * Shows one milestone of the ad track and claims it. ItemAdsRewardCtr looks up its table row and
 * the player's state by index_, and its AdsReward draws the reward and plays the grant. A claim
 * goes through the core rules first; the grant's animation, the row's redraw and the owner's
 * callback follow only if it succeeds.
 */
#include "inventory/rewards/ads_reward.h"

#include <algorithm>

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/records/bean_player.h"
#include "engine/draw/label.h"
#include "engine/ui/button.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/widgets/ui_utils.h"
#include "shell/windows/hud.h"

namespace ladle::inventory {
namespace {

constexpr int kMostGemIcons = 30;
const engine::Color kLocked{0x96, 0x69, 0x4C};
const engine::Color kUnlocked{0x4A, 0x2B, 0x20};

}  // namespace

void AdsReward::SetData(int rewardType, int value) {
  // A code outside 0 to kAdsRewardCodeCount - 1 becomes -1, so a bad table value is not taken for
  // one of the slot's later types.
  const bool known = rewardType >= 0 && rewardType < core::kAdsRewardCodeCount;
  RewardBase::SetData(static_cast<core::RewardType>(known ? rewardType : -1), value);
}

void AdsReward::UpdateHud() {
  // Gold is worked out anew at each refresh, because its amount can change after SetData; other
  // types keep the text they have.
  if (Slot().type != core::RewardType::Gold) return;
  SetText("goReward/tValue", "x" + core::AdsRewardGold(core::RewardCount(Slot().value)).ToDisplayString());
}

void AdsReward::ShowGrant(const core::RewardGrant& grant) const {
  const engine::Vec2 origin = shell::Utils::ScreenCenterOf(GetNode());
  switch (Slot().type) {
    case core::RewardType::Gold:
      shell::UIFlyMgr::CreatFlyRes(shell::ResType::Gold, origin);
      shell::AudioMgr::PlaySound(shell::SoundName::GetCoins2);
      break;
    case core::RewardType::Gems:
      // One icon flies for each gem, within limits: 12 gems send 12 icons, 50 send 30, and 0 still
      // sends one.
      shell::UIFlyMgr::CreatFlyRes(shell::ResType::Gem, origin,
                                   std::clamp(core::RewardCount(Slot().value), 1, kMostGemIcons));
      shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
      break;
    default:
      RewardBase::ShowGrant(grant);
  }
}

void ItemAdsRewardCtr::Bind() {
  adsReward_ = Find<AdsReward>("adsReward");
  OnClick("btClaim", &ItemAdsRewardCtr::Click_Claim);
}

void ItemAdsRewardCtr::SetData() {
  const core::GameDatas::AdsDailyReward* row = core::AdsMilestone(index_);
  // An index without a table row leaves the row as it was laid out.
  if (!row) return;
  SetText("tNum", base::Format("{0}", row->needNum));
  adsReward_->SetData(row->rewardType, row->rewardVal);
  UpdateHud();
}

void ItemAdsRewardCtr::UpdateHud() {
  const core::GameDatas::AdsDailyReward* row = core::AdsMilestone(index_);
  const core::AdsRewardAttr* state = core::AdsMilestoneState(index_);
  if (!row || !state) return;
  const bool reached = core::DataMgr::beanPlayer().TotalTodayWatchAdCount() >= row->needNum;
  const bool claimed = state->state == 1;
  adsReward_->UpdateHud();
  adsReward_->SetTextEnable(!claimed);
  Find<engine::Label>("tNum").SetColor(reached ? kUnlocked : kLocked);
  // The button also stays live before the milestone is reached, with viewLock shown. Click_Claim
  // then depends on the core rule, which returns no grant when it refuses.
  Find<engine::Button>("btClaim").SetInteractable(!claimed);
  SetShown("viewLock", !reached && !claimed);
  SetShown("goDone", claimed);
}

void ItemAdsRewardCtr::Click_Claim() {
  const std::optional<core::RewardGrant> grant = core::ClaimAdsMilestone(index_);
  if (!grant) return;
  adsReward_->ShowGrant(*grant);
  UpdateHud();
  if (claimed_) claimed_();
}

}  // namespace ladle::inventory
