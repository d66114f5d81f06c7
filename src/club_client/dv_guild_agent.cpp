/*
 * Puts one face on the parts of a client, which this object owns and its three bases refer to.
 * Settings go into the shared context, while connection, message and history calls go to the chat
 * part. SetConfig also initialises the chat, so it belongs before StartConnect.
 */
#include "club_client/dv_guild_agent.h"

#include <utility>

#include "club_client/client_parts.h"

namespace ladle::club_client {

// The parts are built first and handed on, since the bases need them before any member exists.
DVGuildAgent::DVGuildAgent(ClientOptions options)
    : DVGuildAgent(std::make_unique<ClientParts>(std::move(options))) {}

// Bases are initialised before parts_, so they read the parameter while it still owns the parts.
// Moving the pointer leaves the parts at the same address, and the references stay valid.
DVGuildAgent::DVGuildAgent(std::unique_ptr<ClientParts> parts)
    : GuildHandler(*parts),
      OfflineMsgHandler(*parts, *this),
      SeasonHandler(parts->api),
      parts_(std::move(parts)) {}

// Defaulted here because deleting the parts needs the complete ClientParts, which the header only
// declares. parts_ goes before the bases, so their destructors must not use it.
DVGuildAgent::~DVGuildAgent() = default;

void DVGuildAgent::SetSociketIP(std::string ip) { parts_->context.socket.ip = std::move(ip); }

void DVGuildAgent::SetSociketPORT(int port) { parts_->context.socket.port = port; }

void DVGuildAgent::SetPlatformCode(int code) { parts_->context.socket.platformCode = code; }

void DVGuildAgent::SetRoutineHost(net::Executor host) { parts_->context.host.Set(std::move(host)); }

void DVGuildAgent::SetConfig(DVGuildConfig config) {
  parts_->context.guildConfig = std::move(config);
  parts_->chat.Init();
}

LogUtils& DVGuildAgent::Log() { return parts_->context.log; }

void DVGuildAgent::SetConnectListener(std::shared_ptr<ConnectStateListener> listener) {
  parts_->chat.Connection().SetConnectListener(std::move(listener));
}

void DVGuildAgent::SetMessageListener(std::shared_ptr<MessageListener> listener) {
  parts_->chat.SetMessageListener(std::move(listener));
}

void DVGuildAgent::StartConnect() { parts_->chat.StartConnect(); }

void DVGuildAgent::CloseConnection() { parts_->chat.CloseConnection(); }

bool DVGuildAgent::IsConnected() const { return parts_->chat.Connection().IsConnected(); }

bool DVGuildAgent::IsDisconnected() const { return parts_->chat.Connection().IsDisconnected(); }

void DVGuildAgent::SendMessage(const MessagePtr& msg) { parts_->chat.SendGuildIMMessage(msg); }

// Overwrites whatever type the caller's object had. A null message is passed on as null.
void DVGuildAgent::SendSystemMessage(const std::shared_ptr<DVSystemMessage>& msg) {
  if (msg) msg->msgType = MessageType::SYSTEM;
  SendMessage(msg);
}

std::int64_t DVGuildAgent::GetHelpMessageSendTime(std::int64_t time) {
  return parts_->chat.GetHelpMessageSendTime(time);
}

void DVGuildAgent::GetAllHistoryMessage(std::int64_t time, std::int64_t currentTime,
                                        DVHistoryIMMsgListener listener) {
  parts_->chat.GetAllHistoryAndOnlyKitMessageAndApplyMsg(time, currentTime, std::move(listener));
}

void DVGuildAgent::GetAllHistoryMessage(std::int64_t time, std::int64_t currentTime) {
  parts_->chat.GetAllHistoryMessage(time, currentTime);
}

void DVGuildAgent::GetLocalHistoryMessages(std::int64_t time, std::int64_t currentTime,
                                           DVHistoryIMMsgListener listener) {
  parts_->chat.GetLocalHistoryMessagesOnlyKitAndHelpRsp(time, currentTime, std::move(listener));
}

}  // namespace ladle::club_client
