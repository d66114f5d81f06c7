// The boxes held, kind by kind, with a choice: open one in the box window, or all of them at once and
// list what they held.
#pragma once

#include "core/requests/box_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::inventory {

class OpenAllBoxWindow : public shell::BaseWindow<OpenAllBoxWindow, core::OpenAllBoxRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void RefreshHud() override;

 private:
  void Click_ArrowLeft();
  void Click_ArrowRight();
  void Click_Open1();
  void Click_OpenAll();
  void MoveRow();

  int boxIndex_ = 0;
  int boxIndexMax_ = 0;
};

}  // namespace ladle::inventory
