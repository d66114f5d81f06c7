// The payment of an event task's reward, which its window shows as it pays it. Boxes are kept for later,
// not opened.
#pragma once

#include <optional>

#include "core/calendar/game_event_mgr.h"
#include "core/numbers/long3.h"
#include "core/records/bean_equip.h"

namespace ladle::core {

struct PaidEventReward {
  EventTaskReward reward;
  Long3 gold;      // for a reward in gold
  EquipItem item;  // for a reward of equipment, whose card has been asked for
};

// The gold of a task's reward of `amount`, as its slot shows it and as it is paid: the restaurant's income
// from all its dishes so many times over.
Long3 EventRewardGold(int amount);

// Takes the next reward out of the line, with its medal, and stores what it brings; none when none waits.
std::optional<PaidEventReward> PayNextEventReward();

}  // namespace ladle::core
