// One task of the weekly event: what it asks, what it pays and its medal, or that it is done.
#pragma once

#include "core/calendar/event_records.h"
#include "core/tables/rows/event_rows.h"
#include "shell/windows/view.h"

namespace ladle::events {

class ItemEventTaskCtr : public shell::View {
 public:
  void SetData(const core::GameDatas::EventTask& row, int multiple = 1);
  void SetRewardData(int multiple);
  void UpdateHud();

 private:
  core::GameDatas::EventTask dataEvent_;
};

}  // namespace ladle::events
