// Pops up when an event task is done, and pays its reward as it shows it: the tip opens, the reward is paid
// and flies off, and the tip shuts by itself. Rewards that wait come one window after another.
#pragma once

#include "core/requests/event_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::events {

class EventTaskRewardWindow : public shell::BaseWindow<EventTaskRewardWindow, core::EventTaskRewardRequest> {
 protected:
  void OnShowSetData(const Request& request) override;

 private:
  void GetTaskReward();
  void AutoClose();
};

}  // namespace ladle::events
