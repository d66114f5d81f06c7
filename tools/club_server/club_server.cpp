/*
 * Serves the club service over HTTP and over framed chat sockets, all on one background thread
 * that runs the io_context. Web requests and chat frames both end in Service, and either may leave
 * deliveries, which are then written to the chat connections of the users they name. The service
 * and the list of peers have no lock: once the thread has started, only its handlers touch them,
 * and new code must keep to that.
 */
#include "club_server/club_server.h"

#include <array>
#include <cstddef>
#include <list>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>

#include "club_client/protocol/frames.h"
#include "club_server/service/service.h"

namespace ladle::club_server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

// 16 << 10 is 16384 bytes, the most that one read takes. It does not bound a frame, as FrameReader
// gathers the pieces.
constexpr std::size_t kReadBytes = 16 << 10;

// A connection lives for as long as one of its operations is pending.
struct WebCall {
  explicit WebCall(tcp::socket accepted) : socket(std::move(accepted)) {}

  tcp::socket socket;
  boost::beast::flat_buffer buffer;
  http::request_parser<http::string_body> parser;
  http::response<http::string_body> response;
};

struct ChatPeer {
  explicit ChatPeer(tcp::socket accepted) : socket(std::move(accepted)) {}

  tcp::socket socket;
  ChatSession session;
  std::array<char, kReadBytes> incoming{};
  club_client::FrameReader frames;
  // The bytes of the write under way, which must not change until it ends. Later frames gather in
  // `unsent`; an empty `sending` means that no write is running.
  std::string sending;
  std::string unsent;
};

// Sends all that has gathered as one write, and again until nothing is left. If A is being written
// when B and C arrive, they follow together as "BC". After an error `sending` stays filled, so no
// further write starts on that peer.
void Flush(const std::shared_ptr<ChatPeer>& peer) {
  peer->sending = std::exchange(peer->unsent, {});
  if (peer->sending.empty()) return;
  asio::async_write(peer->socket, asio::buffer(peer->sending), [peer](const error_code& error, std::size_t) {
    if (!error) Flush(peer);
  });
}

// Starts a write only when none is running, since two at once could mix their bytes. An empty
// frame sends nothing.
void Write(const std::shared_ptr<ChatPeer>& peer, const std::string& frame) {
  peer->unsent += frame;
  if (peer->sending.empty()) Flush(peer);
}

}  // namespace

class ClubServer::Network {
 public:
  explicit Network(const ServerOptions& options)
      : service_(options),
        web_(io_, {asio::ip::make_address(kAddress), options.httpPort}),
        chat_(io_, {asio::ip::make_address(kAddress), options.chatPort}) {
    Accept(web_, &Network::ServeWeb);
    Accept(chat_, &Network::ServeChat);
    for (const std::uint16_t port : options.moreChatPorts) {
      Accept(moreChats_.emplace_back(io_, tcp::endpoint{asio::ip::make_address(kAddress), port}),
             &Network::ServeChat);
    }
    // Started after the accepts are set up, so no handler meets a half-built object. An accept is
    // always pending, which keeps run() from returning before stop().
    thread_ = std::jthread([this] { io_.run(); });
  }

  // Makes run() return. The thread, being the last member, is then joined before the peers,
  // acceptors and service it uses are destroyed.
  ~Network() { io_.stop(); }

  // Asks the socket, not the options, so that a requested port of 0 gives the one the system
  // chose.
  std::uint16_t HttpPort() const { return web_.local_endpoint().port(); }
  std::uint16_t ChatPort() const { return chat_.local_endpoint().port(); }
  std::vector<std::uint16_t> MoreChatPorts() const {
    std::vector<std::uint16_t> ports;
    for (const tcp::acceptor& acceptor : moreChats_) ports.push_back(acceptor.local_endpoint().port());
    return ports;
  }

 private:
  void Accept(tcp::acceptor& acceptor, void (Network::*serve)(tcp::socket)) {
    acceptor.async_accept([this, &acceptor, serve](error_code error, tcp::socket socket) {
      if (!error) socket.set_option(tcp::no_delay(true), error);
      if (!error) (this->*serve)(std::move(socket));
      // Waits for the next connection whether or not this one succeeded.
      Accept(acceptor, serve);
    });
  }

  // One request a connection.
  void ServeWeb(tcp::socket socket) {
    const auto call = std::make_shared<WebCall>(std::move(socket));
    // A longer body ends the read with an error, which is answered as a bad request like malformed
    // HTTP.
    call->parser.body_limit(kMaxBodyBytes);
    http::async_read(
        call->socket, call->buffer, call->parser, [this, call](const error_code& error, std::size_t) {
          auto [status, body] =
              error ? WebResponse{Status::BadRequest, error.message()} : Answer(call->parser.get());
          call->response.result(static_cast<unsigned>(status));
          call->response.keep_alive(false);
          call->response.body() = std::move(body);
          // Sets the Content-Length from the body, so it has to follow the body's assignment.
          call->response.prepare_payload();
          http::async_write(call->socket, call->response, [call](const error_code&, std::size_t) {});
          // A web request can also cause frames for players on chat, which go out now and not at
          // the next chat message.
          Deliver();
        });
  }

  WebResponse Answer(const http::request<http::string_body>& request) {
    if (request.method() != http::verb::post) return {Status::MethodNotAllowed, "only POST is served"};
    return service_.Serve({.path = std::string(request.target()),
                           .header = [&](std::string_view name) { return std::string(request[name]); },
                           .body = request.body()});
  }

  void ServeChat(tcp::socket socket) {
    const auto peer = std::make_shared<ChatPeer>(std::move(socket));
    peers_.push_back(peer);
    Read(peer);
  }

  void Read(const std::shared_ptr<ChatPeer>& peer) {
    peer->socket.async_read_some(asio::buffer(peer->incoming),
                                 [this, peer](const error_code& error, std::size_t count) {
                                   if (error) {
                                     // Takes the peer out of deliveries. A write still pending
                                     // holds it until that ends.
                                     std::erase(peers_, peer);
                                     return;
                                   }
                                   peer->frames.Append({peer->incoming.data(), count});
                                   // One read may bring several frames or only part of one; a part
                                   // waits in the reader for the next read.
                                   while (const auto payload = peer->frames.Next())
                                     Write(peer, service_.Receive(peer->session, *payload));
                                   Deliver();
                                   Read(peer);
                                 });
  }

  void Deliver() {
    // Each connection signed in under the user's id gets the frame, so two connections of one
    // player both receive it. If there is none, the frame is dropped here.
    for (const Delivery& delivery : service_.TakeDeliveries()) {
      for (const auto& peer : peers_) {
        if (peer->session.userId == delivery.userId) Write(peer, delivery.frame);
      }
    }
  }

  Service service_;
  asio::io_context io_;
  tcp::acceptor web_;
  tcp::acceptor chat_;
  // Kept in a list whose elements stay where they are, as each accept holds on to its own.
  std::list<tcp::acceptor> moreChats_;
  std::vector<std::shared_ptr<ChatPeer>> peers_;
  std::jthread thread_;
};

// Ports are bound during construction, so one that is taken makes this throw.
ClubServer::ClubServer(const ServerOptions& options) : network_(std::make_unique<Network>(options)) {}

// Defined here because destroying the pointer needs the full Network type.
ClubServer::~ClubServer() = default;

std::uint16_t ClubServer::HttpPort() const { return network_->HttpPort(); }

std::uint16_t ClubServer::ChatPort() const { return network_->ChatPort(); }

std::vector<std::uint16_t> ClubServer::MoreChatPorts() const { return network_->MoreChatPorts(); }

std::string ClubServer::BaseUrl() const { return fmt::format("http://{}:{}", kAddress, HttpPort()); }

}  // namespace ladle::club_server
