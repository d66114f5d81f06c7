// What a club client is made with.
#pragma once

#include <memory>
#include <string>

#include "net/clock.h"
#include "net/http_client.h"
#include "net/tcp_link.h"

namespace ladle::club_client {

struct ClientOptions {
  // The club service's scheme and host, with no slash at the end.
  std::string baseUrl;
  // The folder under which the chat database and the cache are kept.
  std::string dataPath;
  net::Clock clock = net::SystemClock;
  // When left empty, these are the real network.
  std::unique_ptr<net::HttpClient> http;
  std::unique_ptr<net::TcpLink> link;
};

}  // namespace ladle::club_client
