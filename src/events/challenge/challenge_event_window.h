// The mid-week challenge: the time it has left, its tasks with their claims, and the medals of the weekly
// events.
#pragma once

#include <vector>

#include "base/signal.h"
#include "base/time_span.h"
#include "core/requests/event_requests.h"
#include "events/challenge/item_challenge_task_ctr.h"
#include "shell/windows/base_window.h"

namespace ladle::events {

class ChallengeEventWindow : public shell::BaseWindow<ChallengeEventWindow, core::ChallengeEventRequest> {
 public:
  void RefreshHud() override;

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;
  void OnBeforeHide() override;

 private:
  // The rows of the list as it is drawn now. A new draw gets new rows.
  void FollowTheList();
  void Timer();

  std::vector<engine::Handle<ItemChallengeTaskCtr>> itemChallengeEventTaskCtrs_;
  base::TimeSpan tempTime_;
  base::Subscription timer_;
  base::Subscription listChanged_;
};

}  // namespace ladle::events
