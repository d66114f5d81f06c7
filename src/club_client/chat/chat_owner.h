// Whose chat a piece of work belongs to. It is noted when the work starts, since the player may have left
// the club by the time that it ends.
#pragma once

#include <compare>
#include <string>

#include "club_client/common/client_context.h"

namespace ladle::club_client {

struct ChatOwner {
  explicit ChatOwner(const PlayerState& player) : userId(player.userId), guildId(player.GuildId()) {}

  auto operator<=>(const ChatOwner&) const = default;

  std::string userId;
  std::string guildId;
};

}  // namespace ladle::club_client
