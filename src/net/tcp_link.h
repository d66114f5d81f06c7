// One TCP connection at a time, driven without blocking the caller.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ladle::net {

class TcpLink {
 public:
  struct Target {
    std::string host;
    int port = 0;
    int timeoutMs = 0;
    int tickMs = 0;
  };

  // These come on any thread, one at a time. `closed` is the last, and ends a failed connect as well.
  struct Events {
    std::function<void(std::string address)> resolved;
    std::function<void()> connected;
    std::function<void(std::string bytes)> received;
    // Every `tickMs` while connected.
    std::function<void()> tick;
    std::function<void(std::string reason)> closed;
  };

  virtual ~TcpLink() = default;

  // Closes the connection before it, if there is one.
  virtual void Connect(Target target, Events events) = 0;
  // Writes go out whole and in order, and are dropped while there is no connection.
  virtual void Write(std::string bytes) = 0;
  // Raises no `closed`, though events that are under way may still arrive.
  virtual void Close() = 0;
};

// The real link: IPv4, with no delay for small writes.
std::unique_ptr<TcpLink> MakeTcpLink();

}  // namespace ladle::net
