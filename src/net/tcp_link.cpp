/*
 * Runs a TCP connection on a thread of its own. The public calls of AsioLink just post work to the
 * io_context, so the connection and its state are touched on that one thread and need no lock. A
 * Connection resolves, connects, then keeps a read and a repeating tick pending, each step being
 * started from the completion handler of the one before. An error in any step goes through Fail,
 * which closes first and then reports.
 */
#include "net/tcp_link.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <thread>
#include <utility>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

namespace ladle::net {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// 16 << 10 is 16384 bytes. A longer arrival is handed over as several `received` events, so their
// borders mean nothing to a protocol.
constexpr std::size_t kReadBytes = 16 << 10;

// Lives for as long as one of its operations is pending, and is used on the link's thread only.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(asio::io_context& io, TcpLink::Target target, TcpLink::Events events)
      : target_(std::move(target)), events_(std::move(events)), resolver_(io), socket_(io), timer_(io) {}

  void Open() {
    // The resolver would take an empty name for this machine.
    if (target_.host.empty()) return Fail("no host is set");
    // One time limit covers the lookup and the connect together. Once connected, Tick sets the
    // same timer anew, which ends this wait.
    After(target_.timeoutMs, [this] {
      if (state_ == State::Connecting) Fail("the connect timed out");
    });
    // Just the first address found is tried.
    resolver_.async_resolve(
        tcp::v4(), target_.host, std::to_string(target_.port),
        Then([this](const tcp::resolver::results_type& found) { Reach(*found.begin()); }));
  }

  void Write(const std::string& bytes) {
    if (state_ != State::Connected) return;
    unsent_ += bytes;
    // One write runs at a time. Bytes that come meanwhile gather in `unsent_` and leave together
    // when it completes.
    if (sending_.empty()) Flush();
  }

  void Close() {
    // Set first, so that a handler already queued with a success finds the connection closed and
    // does nothing.
    state_ = State::Closed;
    resolver_.cancel();
    timer_.cancel();
    error_code ignored;
    socket_.close(ignored);
  }

 private:
  enum class State { Connecting, Connected, Closed };

  // A completion handler that takes `step` unless the connection has ended, or ends with this operation.
  template <class Step>
  struct Handler {
    // The steps capture a bare `this`, and this pointer is what keeps it valid until the operation
    // completes.
    std::shared_ptr<Connection> self;
    Step step;

    void operator()(const error_code& error, const auto&... results) {
      // An abort is no failure: it also comes when After resets the timer under a pending wait.
      if (self->state_ == State::Closed || error == asio::error::operation_aborted) return;
      if (error) return self->Fail(error.message());
      step(results...);
    }
  };

  template <class Step>
  Handler<Step> Then(Step step) {
    return {shared_from_this(), std::move(step)};
  }

  void After(int milliseconds, std::function<void()> step) {
    timer_.expires_after(std::chrono::milliseconds(milliseconds));
    timer_.async_wait(Then(std::move(step)));
  }

  void Reach(const tcp::endpoint& endpoint) {
    events_.resolved(endpoint.address().to_string());
    socket_.async_connect(endpoint, Then([this] {
                            state_ = State::Connected;
                            error_code ignored;
                            socket_.set_option(tcp::no_delay(true), ignored);
                            events_.connected();
                            Read();
                            Tick();
                          }));
  }

  // The end of the stream arrives as an error, and so closes the connection.
  void Read() {
    socket_.async_read_some(asio::buffer(incoming_), Then([this](std::size_t count) {
                              // The bytes are copied out before the next read is started, since
                              // that read fills the same buffer.
                              events_.received(std::string(incoming_.data(), count));
                              Read();
                            }));
  }

  void Flush() {
    // The pending write refers to `sending_`, which must not change until it completes. Left empty
    // here, it tells Write that nothing is under way.
    sending_ = std::exchange(unsent_, {});
    if (sending_.empty()) return;
    asio::async_write(socket_, asio::buffer(sending_), Then([this](std::size_t) { Flush(); }));
  }

  void Tick() {
    After(target_.tickMs, [this] {
      events_.tick();
      Tick();
    });
  }

  void Fail(std::string reason) {
    Close();
    events_.closed(std::move(reason));
  }

  TcpLink::Target target_;
  TcpLink::Events events_;
  State state_ = State::Connecting;
  tcp::resolver resolver_;
  tcp::socket socket_;
  // Bounds the connect, and then gives the ticks.
  asio::steady_timer timer_;
  std::array<char, kReadBytes> incoming_{};
  std::string sending_;
  std::string unsent_;
};

class AsioLink final : public TcpLink {
 public:
  ~AsioLink() override { io_.stop(); }

  void Connect(Target target, Events events) override {
    Close();
    asio::post(io_, [this, target = std::move(target), events = std::move(events)] {
      connection_ = std::make_shared<Connection>(io_, target, events);
      connection_->Open();
    });
  }

  void Write(std::string bytes) override {
    asio::post(io_, [this, bytes = std::move(bytes)] {
      if (connection_) connection_->Write(bytes);
    });
  }

  void Close() override {
    asio::post(io_, [this] {
      if (connection_) std::exchange(connection_, nullptr)->Close();
    });
  }

 private:
  asio::io_context io_;
  // Keeps run() from returning while no operation is pending, as before the first Connect.
  asio::executor_work_guard<asio::io_context::executor_type> work_{io_.get_executor()};
  std::shared_ptr<Connection> connection_;
  // Declared last, so it is destroyed first: the thread is joined before the connection and the
  // io_context go.
  std::jthread thread_{[this] { io_.run(); }};
};

}  // namespace

std::unique_ptr<TcpLink> MakeTcpLink() { return std::make_unique<AsioLink>(); }

}  // namespace ladle::net
