// Keeps the chat socket: connects, signs in, cuts frames out of the stream, and sends the heartbeat.
// It lives on the owner's thread, to which the link's events are posted.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "club_client/chat/listeners.h"
#include "club_client/common/client_context.h"
#include "club_client/protocol/Socket.pb.h"
#include "club_client/protocol/frames.h"
#include "net/tcp_link.h"

namespace ladle::club_client {

enum class SocketState { Disconnected = 0, Connecting = 1, Connected = 2 };

class ChatConnection {
 public:
  // The one who makes messages of the packages.
  class Exchange {
   public:
    virtual void NoticeReceiveMsg(const wire::Package& package) = 0;
    // Once a second while connected.
    virtual void CheckSendingTimeout() = 0;
    // When a connection is made after one was lost or could not be made.
    virtual void CatchUp() = 0;
    // At each teardown.
    virtual void UpdateSending2Failed() = 0;

   protected:
    ~Exchange() = default;
  };

  ChatConnection(const ClientContext& context, Exchange& exchange, std::unique_ptr<net::TcpLink> link);

  void SetConnectListener(std::shared_ptr<ConnectStateListener> listener) { listener_ = std::move(listener); }

  // Drops the connection that there is, and makes up to three attempts at a new one.
  void StartConnect();
  // Tells no connection listener.
  void CloseConnection();
  // The address is resolved once and kept until this is called.
  void ForgetEndPoint() { endPoint_.reset(); }

  bool IsConnected() const { return state_ == SocketState::Connected; }
  bool IsDisconnected() const { return state_ == SocketState::Disconnected; }

  // Whether the frame was queued. It is not when the connection is down or `data` is too long.
  bool SendPackage(PackageType type, std::string data = {});

 private:
  bool CheckMembership();
  void StartTcpConnection();
  void OnConnected();
  void OnClosed(const std::string& reason);
  void OnLost(const std::string& reason);
  void OnTick();
  void ParseContent(const std::string& bytes);
  void Login();
  void StopConnection();
  void Drop();

  // A function that any thread may call to have `step` taken on the owner's, if the attempt still stands.
  auto Later(auto step);

  const ClientContext& context_;
  Exchange& exchange_;
  std::shared_ptr<ConnectStateListener> listener_;
  SocketState state_ = SocketState::Disconnected;
  // Moves on at each teardown, so that what an earlier connection left in the queue is ignored.
  std::uint64_t attempt_ = 0;
  int leftConnectTry_ = 0;
  // A connection was lost or could not be made, so messages may have been missed.
  bool wasCutOff_ = false;
  std::optional<net::TcpLink::Target> endPoint_;
  FrameReader frames_;
  std::int64_t lastReceiveTime_ = 0;
  std::int64_t lastHeartbeatTime_ = 0;
  std::unique_ptr<net::TcpLink> link_;
};

}  // namespace ladle::club_client
