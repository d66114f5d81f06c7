// One week's medal in the weekly event: the event, the medal won and the difficulty that won it. The
// merchant's and the events' windows list them.
#pragma once

#include "core/calendar/event_records.h"
#include "shell/windows/view.h"

namespace ladle::progression {

// It follows the week's record as it is stored, so a medal won while it shows is shown.
class ItemBadgesCtr : public shell::View {
 public:
  void SetData(const core::BeanEventBadges& record);
  void UpdateHud();

 private:
  int week_ = 0;
};

}  // namespace ladle::progression
