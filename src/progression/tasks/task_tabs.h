// The two tabs that a window of task lists shares: `tgDaily` and `tgWeekly`, over the pages `viewDaily`
// and `viewWeekly` with their lists `srDaily` and `srWeekly`.
#pragma once

#include "engine/runtime/host.h"
#include "engine/scene/node.h"

namespace ladle::progression {

// A tap on a tab shows its page, with the tap's sound, for as long as `owner` lives.
void WireTaskTabs(engine::Node& window, engine::Host& owner);

void ShowTaskTab(engine::Node& window, bool isDaily);

// As the window shows: both lists back at their tops, and the tab with a task to claim in front, the
// daily one first; with none, the tab that was open stays.
void OpenTaskTabs(engine::Node& window, bool dailyHasNews, bool weeklyHasNews);

}  // namespace ladle::progression
