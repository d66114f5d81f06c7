// The summer event's entry: its announcement with the time to its start, or the time it has left, and the way
// into and out of the summer isle.
#pragma once

#include "base/signal.h"
#include "base/time_span.h"
#include "core/requests/event_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::events {

class SummerEventWindow : public shell::BaseWindow<SummerEventWindow, core::SummerEventRequest> {
 public:
  void RefreshHud() override;

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowHided() override;

 private:
  void Timer();
  void Click_Enter();
  void Click_Exit();

  base::TimeSpan tempTime_;
  base::Subscription timer_;
};

}  // namespace ladle::events
