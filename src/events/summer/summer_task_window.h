// The summer tasks on two tabs: the daily ones, and a chain of steps for each weekly kind.
#pragma once

#include <vector>

#include "base/signal.h"
#include "core/requests/event_requests.h"
#include "events/summer/item_summer_task_ctr.h"
#include "shell/windows/base_window.h"

namespace ladle::events {

class SummerTaskWindow : public shell::BaseWindow<SummerTaskWindow, core::SummerTaskRequest> {
 public:
  void RefreshHud() override;
  bool CanShowRedDot() const override;

  static bool FinishDailyTask();
  static bool FinishWeeklyTask();

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;
  void OnBeforeHide() override;

 private:
  // Builds the rows again when the lists were drawn anew.
  void FollowTheLists();
  void InitTaskItem();

  std::vector<engine::Handle<ItemSummerTaskCtr>> dailyItems_;
  std::vector<engine::Handle<ItemSummerTaskCtr>> weeklyItems_;
  base::Subscription taskHud_;
};

}  // namespace ladle::events
