// Holds the player up while a request is under way. It has no time-out of its own.
#pragma once

#include "shell/windows/base_window.h"
#include "shell/windows/shell_requests.h"

namespace ladle::shell {

class WaittingWindow : public BaseWindow<WaittingWindow, WaittingRequest> {
 protected:
  void OnShowSetData(const Request& request) override;
  void RefreshHud() override;
  void WindowShowed() override;
  void WindowHided() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;

 private:
  engine::Routine CountDots();

  int dots_ = 0;
  bool isCancel_ = false;
};

}  // namespace ladle::shell
