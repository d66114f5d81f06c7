// The client's settings.
#pragma once

#include <cstdint>
#include <string>

namespace ladle::club_client {

struct DVGuildConfig {
  // Names the game to the service, and scrambles every body.
  std::string appKey;
  bool isInland = false;
};

struct SocketConfigs {
  // Times are in milliseconds.
  static constexpr int kSocketConnectTimeout = 15'000;
  static constexpr int kMessageSendTimeout = 15'000;
  static constexpr std::int64_t kHeartbeatMessageDuration = 60'000;
  static constexpr std::int64_t kHeartbeatTimeOut = 180'000;
  // In UTF-16 units.
  static constexpr int kMsgContentMaxLength = 250;

  std::string ip;
  int port = 51319;
  int platformCode = 2;
};

}  // namespace ladle::club_client
