// Every club level from the second with its reward: ticked once it is the player's, shaded up to the level
// at which the player joined this season.
#pragma once

#include "core/requests/club_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::clubs {

class GuildRewardsWindow : public shell::BaseWindow<GuildRewardsWindow, core::GuildRewardsRequest> {
 protected:
  void Initialized() override;
  void RefreshHud() override;
};

}  // namespace ladle::clubs
