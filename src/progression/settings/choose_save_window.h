// Shows the local game beside the cloud copy, for the player to keep one of them.
#pragma once

#include <optional>

#include "core/cloud/cloud_copy.h"
#include "core/native/native_bridge_base.h"
#include "core/requests/native_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class ChooseSaveWindow : public shell::BaseWindow<ChooseSaveWindow, core::ChooseSaveRequest> {
 public:
  // Offers the running game as its own cloud copy.
  static Request Sample();

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void RefreshHud() override;

 private:
  struct Summary;

  void ShowColumn(const std::string& side, const Summary& save);
  void Click_Select(core::SaveChoice choice);

  std::optional<core::CloudCopy> remote_;
};

}  // namespace ladle::progression
