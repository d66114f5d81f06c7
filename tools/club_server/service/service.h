// What the server does with a request or a frame, apart from the sockets that carry them.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "club_server/server_options.h"
#include "club_server/service/refusal.h"

namespace ladle::club_server {

// Before inflating and after.
inline constexpr std::size_t kMaxBodyBytes = 1 << 20;

struct WebRequest {
  std::string path;
  // Gives a header's value, or an empty text.
  std::function<std::string(std::string_view name)> header;
  std::string_view body;
};

struct WebResponse {
  Status status = Status::Ok;
  std::string body;
};

struct ChatSession {
  // Empty until the peer has signed in. Its club is looked up anew for each message, because a player who
  // changes clubs keeps the connection.
  std::string userId;
};

// A frame for every session of one player.
struct Delivery {
  std::string userId;
  std::string frame;
};

class Service {
 public:
  explicit Service(const ServerOptions& options);
  ~Service();

  WebResponse Serve(const WebRequest& request);
  // Gives the frame that answers the payload. One that is refused gets no answer.
  std::string Receive(ChatSession& session, const std::string& payload);

  // What the calls above have left to be sent to others.
  std::vector<Delivery> TakeDeliveries();

 private:
  class Routes;

  std::unique_ptr<Routes> routes_;
};

}  // namespace ladle::club_server
