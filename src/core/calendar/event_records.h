// What is stored of the weekly events: task progress, rewards and the medals.
#pragma once

#include <boost/describe/class.hpp>

namespace ladle::core {

enum class EventTaskState { Running = 0, Done = 1 };

struct BeanEventTask {
  int id = 0;  // the row's `Group`
  int progress = 0;
  EventTaskState state = EventTaskState::Running;
};
BOOST_DESCRIBE_STRUCT(BeanEventTask, (), (id, progress, state))

// The reward of a completed task. It carries all that it depends on, so it can be paid after its event.
struct BeanEventReward {
  int week = 0;
  int eventId = 0;
  int taskId = 0;
  int difficulty = 0;
  bool paid = false;
};
BOOST_DESCRIBE_STRUCT(BeanEventReward, (), (week, eventId, taskId, difficulty, paid))

enum class Medal { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

// One week's event.
struct BeanEventBadges {
  int eventIndex = 0;  // the number of the week
  int eventId = 0;     // the event's place in the rotation
  Medal rank = Medal::None;
  bool start = false;  // the difficulty is chosen, and fixed for the week
  int difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(BeanEventBadges, (), (eventIndex, eventId, rank, start, difficulty))

}  // namespace ladle::core
