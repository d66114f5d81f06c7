/*
 * Keeps one chat connection to the club server: connects with retries, signs in, sends heartbeats
 * and hands received packages to the exchange. The link's events come back through Later, which
 * drops those of an attempt that has ended. Every ending goes through StopConnection, which fails
 * pending sends and starts a new attempt number. A cut is remembered in wasCutOff_, so that the
 * next successful connection fetches what was missed.
 */
#include "club_client/chat/chat_connection.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

namespace ladle::club_client {
namespace {

// Retries after the first attempt, so a start makes at most three attempts.
constexpr int kConnectRetries = 2;
constexpr int kTickMs = 1000;
constexpr const char* kCannotConnectText = "Can not connect to server";

}  // namespace

// Wraps a step so that it runs from the host's queue, and only if the attempt is still the one in
// which it was wrapped. A step wrapped during attempt 4 does nothing once StopConnection has made
// it 5. Arguments are held by value, since the step runs after the caller has returned.
auto ChatConnection::Later(auto step) {
  return [this, attempt = attempt_, step](auto... arguments) {
    context_.host.Post([this, attempt, step, ... arguments = std::move(arguments)] {
      if (attempt == attempt_) step(arguments...);
    });
  };
}

ChatConnection::ChatConnection(const ClientContext& context, Exchange& exchange,
                               std::unique_ptr<net::TcpLink> link)
    : context_(context), exchange_(exchange), link_(link ? std::move(link) : net::MakeTcpLink()) {}

// Stopping first makes a repeated start replace the old connection, and gives the steps wrapped
// below an attempt number that is still current when they run.
void ChatConnection::StartConnect() {
  StopConnection();
  if (!CheckMembership()) return;
  if (!context_.guildConfig || !context_.host.IsSet()) {
    if (const auto listener = listener_) listener->OnConnectFailed(kCannotConnect, kCannotConnectText);
    return;
  }
  state_ = SocketState::Connecting;
  leftConnectTry_ = kConnectRetries;
  // Callers set their listener after asking for the connection, so it is told on a later turn.
  Later([this] {
    if (const auto listener = listener_) listener->OnStartConnect();
  })();
  StartTcpConnection();
}

// Unlike Drop, this neither marks the connection as cut off nor tells the listener.
void ChatConnection::CloseConnection() {
  context_.log.I("[closeConnection]True");
  if (IsConnected()) context_.log.D("当前前退出聊天室，关闭当前接收线程");
  StopConnection();
}

// True means that the frame was handed to the link, not that it arrived. Nothing is queued while
// disconnected.
bool ChatConnection::SendPackage(PackageType type, std::string data) {
  std::optional<std::string> frame = EncodeFrame(type, std::move(data));
  if (!frame || !IsConnected()) {
    context_.log.I("不能发送数据 ");
    return false;
  }
  context_.log.I("开始发送数据 ");
  context_.log.I("[send] pkgContent => {:?}", *frame);
  link_->Write(std::move(*frame));
  return true;
}

// Tells the listener of a failure itself, so callers simply give up on false.
bool ChatConnection::CheckMembership() {
  if (!context_.player.userId.empty() && context_.player.IsGuildMember()) return true;
  if (const auto listener = listener_)
    listener->OnConnectFailed(kNoUserOrGuild, "current user is null or no guild!");
  return false;
}

void ChatConnection::StartTcpConnection() {
  context_.log.I("[startTcpConnection] ip:{} 端口:{}", context_.socket.ip, context_.socket.port);
  state_ = SocketState::Connecting;
  // Once an address has been resolved, it is used in place of the configured one, so retries go to
  // the same server.
  const net::TcpLink::Target target = endPoint_.value_or(net::TcpLink::Target{
      context_.socket.ip, context_.socket.port, SocketConfigs::kSocketConnectTimeout, kTickMs});
  const auto keepEndPoint = [this, target](const std::string& address) {
    context_.log.I("[IPEndPoint] ip:{} 端口:{}", address, target.port);
    endPoint_.emplace(target).host = address;
  };
  link_->Connect(target, {.resolved = Later(keepEndPoint),
                          .connected = Later([this] { OnConnected(); }),
                          .received = Later([this](const std::string& bytes) { ParseContent(bytes); }),
                          .tick = Later([this] { OnTick(); }),
                          .closed = Later([this](const std::string& reason) { OnClosed(reason); })});
}

void ChatConnection::OnConnected() {
  context_.log.D("tcp 连接成功...");
  // The state must change before Login, because SendPackage refuses to write while not connected.
  state_ = SocketState::Connected;
  // Both times start afresh; values from an earlier connection could make the first tick report a
  // timeout.
  lastReceiveTime_ = lastHeartbeatTime_ = context_.clock();
  Login();
  context_.log.D("线程读正在读。。。");
  // The flag is cleared as it is read, so one cut leads to one catch-up. It comes after Login, so
  // the sign-in is written first.
  if (std::exchange(wasCutOff_, false)) exchange_.CatchUp();
  if (const auto listener = listener_) listener->OnConnected();
}

// The state tells a lost connection from a failed attempt: only the latter is retried here.
void ChatConnection::OnClosed(const std::string& reason) {
  if (IsConnected()) return OnLost(reason);
  context_.log.E("tcp 连接不成功...{}", reason);
  wasCutOff_ = true;
  StopConnection();
  // With two retries the counter reads 2, then 1, then 0 at successive failures; the third one is
  // reported. Membership is checked again, as the player may have left the club since the last
  // attempt.
  if (leftConnectTry_-- > 0) {
    if (CheckMembership()) StartTcpConnection();
  } else if (const auto listener = listener_) {
    listener->OnConnectFailed(kCannotConnect, kCannotConnectText);
  }
}

void ChatConnection::OnLost(const std::string& reason) {
  context_.log.D("当前接受聊天信息线程错误,包括主动结束线程{}", reason);
  context_.log.D("当前网络连接不正常 设置socket为不连接");
  context_.log.D("[isNetWorkUnableOrSocketDisConnected] disconnected");
  context_.log.E("当前服务器 连接不正常");
  Drop();
}

void ChatConnection::OnTick() {
  exchange_.CheckSendingTimeout();
  const std::int64_t now = context_.clock();
  // Any complete frame counts as a sign of life, not just a reply to a heartbeat.
  if (now - lastReceiveTime_ > SocketConfigs::kHeartbeatTimeOut) {
    context_.log.D("tcp ping 超时，对方已经下线");
    context_.log.D("[Heartbeat] disconnected");
    Drop();
  } else if (now - lastHeartbeatTime_ > SocketConfigs::kHeartbeatMessageDuration) {
    context_.log.I("start socket heartbeat ");
    lastHeartbeatTime_ = now;
    SendPackage(PackageType::Heartbeat);
  }
}

// A chunk may hold part of a frame or several. The rest waits in frames_ for the next chunk.
void ChatConnection::ParseContent(const std::string& bytes) {
  frames_.Append(bytes);
  while (const auto payload = frames_.Next()) {
    lastReceiveTime_ = context_.clock();
    wire::Package package;
    if (!package.ParseFromString(*payload)) {
      context_.log.E("parseContent error:the frame is not a Package");
      // A frame that cannot be read is skipped alone; those behind it are still handled, as they
      // are after an exception below.
      continue;
    }
    try {
      exchange_.NoticeReceiveMsg(package);
    } catch (const std::exception& failure) {
      context_.log.E("noticeReceiveMsg error:{}", failure.what());
    }
  }
}

void ChatConnection::Login() {
  if (!context_.player.myGuild) return context_.log.D("[login] failed, current user has not join guild!");
  wire::SignIn signIn;
  context_.Stamp(signIn);
  signIn.set_group_id(context_.player.GuildId());
  signIn.set_user_id(context_.player.userId);
  context_.log.I("start socket login ");
  SendPackage(PackageType::SignIn, signIn.SerializeAsString());
}

void ChatConnection::StopConnection() {
  exchange_.UpdateSending2Failed();
  context_.log.I("[stopHeartbeatTimer] start");
  if (IsConnected()) context_.log.I("[stopHeartbeatTimer] timer != null");
  if (!IsDisconnected()) context_.log.I("[mSocket.Close()]");
  state_ = SocketState::Disconnected;
  // Makes the steps already wrapped or queued for this connection do nothing, including any that
  // closing the link sets off.
  ++attempt_;
  // Half a frame left over would otherwise be joined to the next connection's first bytes.
  frames_ = {};
  link_->Close();
}

void ChatConnection::Drop() {
  wasCutOff_ = true;
  StopConnection();
  // The listener comes last, when the state is settled, so it may call StartConnect from here.
  if (const auto listener = listener_) listener->OnDisconnected(0);
}

}  // namespace ladle::club_client
