// Tells of the gems that make up for equipment which an update has changed.
#pragma once

#include "core/requests/floor_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class NoticeWindow : public shell::BaseWindow<NoticeWindow, core::NoticeRequest> {
 protected:
  void Initialized() override;

 private:
  void Click_Okay();
};

}  // namespace ladle::progression
