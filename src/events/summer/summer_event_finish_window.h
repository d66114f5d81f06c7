// The summer isle's last restaurant is complete: its name, a word of praise and a way back to it.
#pragma once

#include "core/requests/event_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::events {

class SummerEventFinishWindow
    : public shell::BaseWindow<SummerEventFinishWindow, core::SummerEventFinishRequest> {
 public:
  void RefreshHud() override;
};

}  // namespace ladle::events
