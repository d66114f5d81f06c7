/*
 * Binds the event components and windows to the names under which they are looked up, through two
 * routes: plain components go to the engine's template library, windows go to the shell's window
 * registry. Three windows are also handed a function that builds a sample request, so that they
 * can be opened with something to show. Two of those functions only read game data and fill a
 * request. The third may change the player's pass, because its window takes its content from there
 * and not from the request.
 */
#include "events/register.h"

#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/requests/event_requests.h"
#include "core/summer/bean_summer_pass_mgr.h"
#include "core/tables/data_equip.h"
#include "events/adventure/adventure_end_window.h"
#include "events/adventure/adventure_window.h"
#include "events/adventure/check_adventure_mode.h"
#include "events/adventure/item_adventure_ctr.h"
#include "events/adventure/quit_adventure_window.h"
#include "events/challenge/challenge_event_window.h"
#include "events/challenge/item_challenge_task_ctr.h"
#include "events/game_event/event_task_reward_window.h"
#include "events/game_event/game_event_window.h"
#include "events/game_event/item_event_task_ctr.h"
#include "events/game_event/item_event_task_reward.h"
#include "events/summer/fish_mgr.h"
#include "events/summer/fishing_line.h"
#include "events/summer/item_summer_dive_line_ctr.h"
#include "events/summer/item_summer_event_package_purchase_ctr.h"
#include "events/summer/item_summer_paopao_ctr.h"
#include "events/summer/item_summer_pass_ctr.h"
#include "events/summer/item_summer_rewards.h"
#include "events/summer/item_summer_task_ctr.h"
#include "events/summer/summer_dive_window.h"
#include "events/summer/summer_end_pass_reward_window.h"
#include "events/summer/summer_event_finish_window.h"
#include "events/summer/summer_event_window.h"
#include "events/summer/summer_fishing_mgr.h"
#include "events/summer/summer_pass_window.h"
#include "events/summer/summer_task_window.h"
#include "shell/windows/window_registry.h"

namespace ladle::events {
namespace {

// The first task of this week's event, which it does not pay.
core::EventTaskRewardRequest SampleTaskReward() {
  static const core::GameDatas::EventTask kNoTask{.InfoEn = "-", .RewardType = core::RewardType::Gems};
  const auto& tasks = core::GameEventMgr::GetCurrTaskList();
  const core::GameDatas::EventTask& task = tasks.empty() ? kNoTask : tasks.front();
  // The amount is copied from the task's own reward value, so the request agrees with the row it
  // points to.
  return {{.task = &task, .eventId = core::GameEventMgr::EventIndex(), .amount = task.RewardValue}};
}

// A win of the ring track's first level, with every ring that it may bring and a key, none of them granted.
core::AdventureEndRequest SampleWin() {
  core::AdventureEndRequest win{.won = true, .reward = {.isExtraKey = true}};
  for (const core::GameDatas::Equip& row : core::DataMgr::dataEquip().AllEquip()) {
    // Takes the first three ring rows in table order. Once three are in, the size test turns the
    // remaining rows away, and a table with fewer rings simply gives a shorter list.
    if (row.Type == core::EquipType::EquipRing && win.reward.items.size() < 3)
      win.reward.items.push_back(std::make_shared<core::EquipAttr>(core::EquipAttr{.id = row.Group}));
  }
  return win;
}

// The window lists what the pass keeps for the player. With nothing kept, the summer event that runs now is
// given the experience of its first levels, whose free rewards it then keeps.
core::SummerPassEndRewardRequest SampleEndPassRewards() {
  using core::BeanSummerPassMgr;
  // An upper limit: the loop below also stops at the end of the level list, so a pass with four
  // levels sums four.
  constexpr std::size_t kSampleLevels = 6;
  // Leaving here keeps rewards that already wait as they are, and stops repeated openings from
  // adding experience again and again.
  if (BeanSummerPassMgr::beanSummerPass().endPassRewards().HasRewards()) return {};
  int exp = 0;
  const auto& levels = BeanSummerPassMgr::GetSummerPassDataList();
  for (std::size_t i = 0; i < levels.size() && i < kSampleLevels; ++i) exp += levels[i].needExp;
  // Unlike the other samples this writes to the pass itself. The sum covers the needs of up to six
  // levels, so levels needing 10, 20 and 30 add 60 in one call.
  BeanSummerPassMgr::AddSummerPassExp(exp);
  return {};
}

}  // namespace

// Each name is the class name spelled out as text. Renaming a class does not change the string,
// and a template that uses the old string depends on it staying the same.
void RegisterEvents() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<ItemEventTaskReward>("ItemEventTaskReward");
  templates.Register<ItemEventTaskCtr>("ItemEventTaskCtr");
  templates.Register<ItemChallengeTaskCtr>("ItemChallengeTaskCtr");
  shell::RegisterWindow<GameEventWindow>("GameEventWindow");
  shell::RegisterWindow<ChallengeEventWindow>("ChallengeEventWindow");
  templates.Register<ItemAdventureCtr>("ItemAdventureCtr");
  templates.Register<CheckAdventureMode>("CheckAdventureMode");
  shell::RegisterWindow<AdventureWindow>("AdventureWindow");
  shell::RegisterWindow<QuitAdventureWindow>("QuitAdventureWindow");
  // The sample builder is passed uncalled, as the second argument; windows registered without one
  // have no sample request here.
  shell::RegisterWindow<AdventureEndWindow>("AdventureEndWindow", SampleWin);
  shell::RegisterWindow<EventTaskRewardWindow>("EventTaskRewardWindow", SampleTaskReward);
  templates.Register<ItemSummerRewards>("ItemSummerRewards");
  templates.Register<ItemSummerDiveLineCtr>("ItemSummerDiveLineCtr");
  templates.Register<ItemSummerPaopaoCtr>("ItemSummerPaopaoCtr");
  shell::RegisterWindow<SummerEventWindow>("SummerEventWindow");
  shell::RegisterWindow<SummerEventFinishWindow>("SummerEventFinishWindow");
  shell::RegisterWindow<SummerDiveWindow>("SummerDiveWindow");
  templates.Register<ItemSummerTaskCtr>("ItemSummerTaskCtr");
  shell::RegisterWindow<SummerTaskWindow>("SummerTaskWindow");
  templates.Register<ItemSummerPassCtr>("ItemSummerPassCtr");
  shell::RegisterWindow<SummerPassWindow>("SummerPassWindow");
  shell::RegisterWindow<SummerEndPassRewardWindow>("SummerEndPassRewardWindow", SampleEndPassRewards);
  templates.Register<FishCtr>("FishCtr");
  templates.Register<FishMgr>("FishMgr");
  templates.Register<FishingLine>("FishingLine");
  templates.Register<SummerFishingMgr>("SummerFishingMgr");
  templates.Register<ItemSummerEventPackagePurchaseCtr>("ItemSummerEventPackagePurchaseCtr");
}

}  // namespace ladle::events
