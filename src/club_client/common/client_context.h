// What the parts of one client share. Only the log and the host may be used off the owner's thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "club_client/common/configs.h"
#include "club_client/common/log_utils.h"
#include "club_client/protocol/Guild.pb.h"
#include "club_client/protocol/wire.h"
#include "net/clock.h"
#include "net/routine_host.h"

namespace ladle::club_client {

// The signed-in player. Nothing of it is saved: each run loads it from the service.
struct PlayerState {
  std::string userId;
  std::string userName;
  std::string extentInfo;
  std::uint32_t myLevel = 0;
  std::uint64_t myScore = 0;
  // After a failed load there may be a role without a club record.
  std::optional<wire::GuildInfo> myGuild;
  PlayerRole myGuildRole = PlayerRole::NO_GUILD;
  std::uint64_t joinTime = 0;

  std::string GuildId() const { return myGuild ? myGuild->id() : ""; }
  bool IsGuildMember() const { return myGuildRole != PlayerRole::NO_GUILD; }
  bool ManagesGuild() const { return myGuild && Manages(myGuildRole); }
  // For an answer that changes the record, which may have been forgotten while the request was out.
  wire::GuildInfo& EditGuild() { return myGuild ? *myGuild : myGuild.emplace(); }
};

struct ClientContext {
  net::Clock clock;
  LogUtils log;
  net::RoutineHost host;
  std::optional<DVGuildConfig> guildConfig;
  SocketConfigs socket;
  PlayerState player;

  // Fills the fields that say who sends a request, as far as it has them.
  template <class Request>
  void Stamp(Request& request) const {
    if constexpr (requires { request.app_key(); })
      request.set_app_key(guildConfig ? guildConfig->appKey : "");
    if constexpr (requires { request.platform(); }) request.set_platform(socket.platformCode);
  }
};

}  // namespace ladle::club_client
