// Offers the online pack where the player cannot go on without it, and follows its download.
#pragma once

#include <vector>

#include "core/requests/progression_requests.h"
#include "hud/screens/download_views.h"
#include "shell/windows/base_window.h"

namespace ladle::hud {

class DownloadWindow : public shell::BaseWindow<DownloadWindow, core::DownloadRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void RefreshHud() override;
  void OnBeforeHide() override;
  void WindowHided() override;

 private:
  void Click_Confirm();
  void Click_Cancel();
  void HideConnectButton();

  engine::Handle<DownloadViews> views_;
  engine::Timer showConnectButton_;
  std::vector<base::Subscription> whileOpen_;
};

}  // namespace ladle::hud
