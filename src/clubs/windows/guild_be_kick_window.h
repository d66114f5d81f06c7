// Tells a player who was removed from their club while away what its levels still owed them, and grants it.
// It holds the back key until it is confirmed.
#pragma once

#include "core/requests/club_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::clubs {

// Attributes: oneRowCountHeight, twoRowCountHeight, the panel's height for fewer than 4 rewards and for more.
class GuildBeKickWindow : public shell::BaseWindow<GuildBeKickWindow, core::GuildBeKickRequest> {
 protected:
  void Load(const engine::Attributes& attributes) override;
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowHided() override;

 private:
  void Click_Comfirm();

  static constexpr int kRows = 13;
  bool isClaiming_ = false;
  float oneRowCountHeight_ = 960;
  float twoRowCountHeight_ = 1200;
};

}  // namespace ladle::clubs
