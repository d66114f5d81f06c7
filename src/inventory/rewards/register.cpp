/*
 * Ties the view classes of the reward rows to the names that templates use for them. The strings
 * are lookup keys, so a renamed class must keep its string or have the templates changed with it.
 */
#include "inventory/rewards/register.h"

#include "inventory/rewards/ads_free_reward_window.h"
#include "inventory/rewards/ads_reward.h"
#include "inventory/rewards/item_pass_ctr.h"
#include "inventory/rewards/item_task_ctr.h"
#include "inventory/rewards/reward_base.h"
#include "shell/windows/window_registry.h"

namespace ladle::inventory {

void RegisterRewards() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<RewardBase>("RewardBase");
  templates.Register<ItemPassReward>("ItemPassReward");
  templates.Register<ItemPassCtr>("ItemPassCtr");
  templates.Register<ItemTaskReward>("ItemTaskReward");
  templates.Register<ItemTaskCtr>("ItemTaskCtr");
  templates.Register<AdsReward>("AdsReward");
  templates.Register<ItemAdsRewardCtr>("ItemAdsRewardCtr");
  // The window goes to the shell's registry, not to the template library.
  shell::RegisterWindow<AdsFreeRewardWindow>("AdsFreeRewardWindow");
}

}  // namespace ladle::inventory
