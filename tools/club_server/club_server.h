// A stand-in for the club, chat and ranking services, on 127.0.0.1 only. It serves on a thread of its own
// for as long as it lives; destroying it cuts every connection.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "club_server/server_options.h"

namespace ladle::club_server {

class ClubServer {
 public:
  static constexpr const char* kAddress = "127.0.0.1";

  // Throws if the database cannot be opened or a port is taken.
  explicit ClubServer(const ServerOptions& options);
  ~ClubServer();

  std::uint16_t HttpPort() const;
  std::uint16_t ChatPort() const;
  std::vector<std::uint16_t> MoreChatPorts() const;
  // With no slash at the end.
  std::string BaseUrl() const;

 private:
  class Network;

  std::unique_ptr<Network> network_;
};

}  // namespace ladle::club_server
