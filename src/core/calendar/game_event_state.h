// What GameEventMgr holds in memory, shared by its sources.
#pragma once

#include <map>
#include <vector>

#include "base/date_time.h"
#include "base/signal.h"
#include "core/calendar/event_records.h"
#include "core/tables/rows/event_rows.h"
#include "engine/runtime/service.h"

namespace ladle::core {

struct GameEventState {
  static GameEventState& Get() { return engine::Service<GameEventState>(); }

  std::vector<GameDatas::GameEvent> events;
  std::vector<GameDatas::LittleEvent> littleEvents;
  std::map<int, std::vector<GameDatas::EventTask>> taskTables;  // by event index

  base::DateTime weekStart;
  bool isInit = false;
  base::Subscription notifications;

  // The task records stay those of the event that they were made for, even once the clock has left its week.
  int tasksWeek = 0;
  int tasksEventId = 0;
  std::vector<BeanEventTask> tasks;
  std::vector<BeanEventReward> rewards;
  std::vector<BeanEventBadges> badges;
};

inline constexpr const char* kEventTasksKey = "BeanEventTask";

}  // namespace ladle::core
