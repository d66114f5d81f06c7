/*
 * Lays out one slot for each end reward and, on the button, claims them all and shows the grants
 * in those same slots. Slots and grants are paired by position alone, so the children must stay in
 * the order in which they were filled. The back key is blocked from each show until the window has
 * hidden.
 */
#include "events/summer/summer_end_pass_reward_window.h"

#include "core/summer/summer_pass_claim.h"
#include "engine/ui/scroll_view.h"
#include "events/summer/item_summer_rewards.h"
#include "inventory/rewards/reward_base.h"
#include "shell/windows/back_key.h"

namespace ladle::events {
namespace {

constexpr float kOneRowCountHeight = 960;
constexpr float kTwoRowCountHeight = 1200;
constexpr std::size_t kOneRowCount = 5;

}  // namespace

void SummerEndPassRewardWindow::Initialized() {
  Find("preItemSummerPassReward").SetActive(false);
  OnClick("btGetReward", &SummerEndPassRewardWindow::Click_GetReward);
}

void SummerEndPassRewardWindow::OnShowSetData(const Request& /*request*/) {
  engine::Node& content = Find("scrollRect/content");
  // Slots from an earlier showing must go at once, or the claim would pair its grants with them.
  content.DestroyChildrenNow();
  const std::vector<core::SummerEndReward> rewards = core::SummerEndRewards();
  // Four rewards get the height 960, five or more get 1200.
  Find("iPanel").SetHeight(rewards.size() < kOneRowCount ? kOneRowCountHeight : kTwoRowCountHeight);
  for (const core::SummerEndReward& entry : rewards) {
    auto* slot = Find("preItemSummerPassReward").Clone(&content, true).Get<ItemSummerRewards>();
    slot->SetData(entry.reward.type, entry.reward.value);
    slot->SetAutoOpenBox(false);
  }
  shell::BackKey::SetCantUseBackspaceClose(true);
}

void SummerEndPassRewardWindow::Click_GetReward() {
  const auto paid = core::ClaimSummerEndRewards(inventory::RewardBase::InvestorProfit());
  engine::Node& content = Find("scrollRect/content");
  // Stops at the shorter of grants and slots.
  for (std::size_t i = 0; i < paid.size() && static_cast<int>(i) < content.ChildCount(); ++i) {
    if (auto* slot = content.Child(static_cast<int>(i)).Get<ItemSummerRewards>())
      slot->ShowGrant(paid[i].second);
  }
  CloseWindow();
}

void SummerEndPassRewardWindow::WindowHided() { shell::BackKey::SetCantUseBackspaceClose(false); }

}  // namespace ladle::events
