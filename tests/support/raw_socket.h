// Blocking sockets on loopback, for playing a peer that misbehaves.
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/task_queue.h"

namespace ladle::test {

class RawSocket {
 public:
  // Holds a free port, and refuses connections to it.
  static RawSocket Bound() {
    RawSocket socket(::socket(AF_INET, SOCK_STREAM, 0));
    // Port 0 lets the system choose a free port, which Port() then reads back.
    const sockaddr_in address = Loopback(0);
    Check(::bind(socket.fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    return socket;
  }

  static RawSocket Listening(int backlog = SOMAXCONN) {
    RawSocket socket = Bound();
    Check(::listen(socket.fd_, backlog));
    return socket;
  }

  static RawSocket ConnectedTo(int port) {
    RawSocket socket(::socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address = Loopback(port);
    Check(::connect(socket.fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    return socket;
  }

  // The source is left with -1, which Close() skips, so the descriptor is closed once.
  RawSocket(RawSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  ~RawSocket() { Close(); }

  int Descriptor() const { return fd_; }
  int Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    Check(::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size));
    return ntohs(address.sin_port);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(Port()); }

  RawSocket Accept() const { return RawSocket(::accept(fd_, nullptr, nullptr)); }
  // With MSG_NOSIGNAL a peer that has gone makes the send fail and throw, where SIGPIPE would end
  // the process.
  void Write(std::string_view bytes) const { Check(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL)); }

  // Reads up to and including `end`, or to the end of the stream.
  std::string ReadThrough(std::string_view end) const {
    std::string bytes;
    // Reading single bytes leaves what follows `end` in the socket: of "ab\ncd", ReadThrough("\n")
    // takes "ab\n" and the next call starts at "c". A recv of 0 ends the stream and the loop; a
    // timeout gives -1 and throws.
    for (char byte = 0; !bytes.ends_with(end) && Check(::recv(fd_, &byte, 1, 0)) > 0;) bytes += byte;
    return bytes;
  }

  void Close() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }

 private:
  explicit RawSocket(int fd) : fd_(Check(fd)) {
    const timeval patience{.tv_sec = kPatience.count()};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }

  // A template, as it takes both the int of bind and the wider signed count of recv. It must wrap
  // the call directly, before anything else can change errno.
  template <class Outcome>
  static Outcome Check(Outcome outcome) {
    if (outcome < 0) throw std::system_error(errno, std::generic_category());
    return outcome;
  }

  static sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  }

  int fd_;
};

}  // namespace ladle::test
