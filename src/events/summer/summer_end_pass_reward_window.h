// What an earlier summer pass left unclaimed, paid with one button. It is left only by that button.
#pragma once

#include "core/requests/event_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::events {

class SummerEndPassRewardWindow
    : public shell::BaseWindow<SummerEndPassRewardWindow, core::SummerPassEndRewardRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowHided() override;

 private:
  void Click_GetReward();
};

}  // namespace ladle::events
