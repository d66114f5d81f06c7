#include "events/register.h"

#include "core/calendar/game_event_mgr.h"
#include "core/requests/event_requests.h"
#include "events/challenge/challenge_event_window.h"
#include "events/challenge/item_challenge_task_ctr.h"
#include "events/game_event/event_task_reward_window.h"
#include "events/game_event/game_event_window.h"
#include "events/game_event/item_event_task_ctr.h"
#include "events/game_event/item_event_task_reward.h"
#include "shell/windows/window_registry.h"

namespace ladle::events {
namespace {

// The first task of this week's event, which it does not pay.
core::EventTaskRewardRequest SampleTaskReward() {
  static const core::GameDatas::EventTask kNoTask{.InfoEn = "-", .RewardType = core::RewardType::Gems};
  const auto& tasks = core::GameEventMgr::GetCurrTaskList();
  const core::GameDatas::EventTask& task = tasks.empty() ? kNoTask : tasks.front();
  return {{.task = &task, .eventId = core::GameEventMgr::EventIndex(), .amount = task.RewardValue}};
}

}  // namespace

void RegisterEvents() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<ItemEventTaskReward>("ItemEventTaskReward");
  templates.Register<ItemEventTaskCtr>("ItemEventTaskCtr");
  templates.Register<ItemChallengeTaskCtr>("ItemChallengeTaskCtr");
  shell::RegisterWindow<GameEventWindow>("GameEventWindow");
  shell::RegisterWindow<ChallengeEventWindow>("ChallengeEventWindow");
  shell::RegisterWindow<EventTaskRewardWindow>("EventTaskRewardWindow", SampleTaskReward);
}

}  // namespace ladle::events
