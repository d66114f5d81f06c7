// What the stand-in server is started with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/clock.h"

namespace ladle::club_server {

struct ServerOptions {
  // Holds the server's database, and is created if need be.
  std::string dataDir;
  // 0 picks a free port.
  std::uint16_t httpPort = 0;
  std::uint16_t chatPort = 0;
  // Further ports on which the same chat is served.
  std::vector<std::uint16_t> moreChatPorts;
  int memberLimit = 10;
  int seasonSeconds = 7 * 24 * 60 * 60;
  // Fills a database that holds no club yet with a few.
  bool sample = false;
  // Called on the server's thread.
  net::Clock clock = net::SystemClock;
};

}  // namespace ladle::club_server
