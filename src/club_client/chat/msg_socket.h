// The messages of the chat socket: follows each one sent until it is acknowledged or fails, and stores each
// one received before anybody hears of it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "club_client/chat/chat_connection.h"
#include "club_client/chat/chat_store.h"
#include "club_client/chat/listeners.h"
#include "club_client/common/client_context.h"
#include "club_client/protocol/OfflineMessage.pb.h"

namespace ladle::club_client {

class MsgSocket final : private ChatConnection::Exchange {
 public:
  // `store` is absent until the client is configured, and there is no connection before then.
  // `catchUp` is called after reconnecting, to fetch what was said meanwhile.
  MsgSocket(const ClientContext& context, std::optional<ChatStore>& store, std::unique_ptr<net::TcpLink> link,
            std::function<void()> catchUp);
  // Stores what is still unacknowledged as failed.
  ~MsgSocket();

  ChatConnection& Connection() { return connection_; }
  void AddMessageListener(std::shared_ptr<MessageListener> listener) { listener_ = std::move(listener); }

  // A text that is empty or too long is only logged.
  void Send(const MessagePtr& msg);
  // Deletes the stored help requests that a player made in a club.
  void DelRequestMsg(const std::string& userid, const std::string& guildid);

 private:
  struct Outgoing {
    MessagePtr msg;
    ChatOwner owner;
  };

  void NoticeReceiveMsg(const wire::Package& package) override;
  void CheckSendingTimeout() override;
  void CatchUp() override { catchUp_(); }
  void UpdateSending2Failed() override;

  bool Transmit(const DVMessage& msg);
  void Save(const Outgoing& outgoing, std::function<void(bool)> then);
  void StopFollowing(const std::string& mid);
  void Fail(const Outgoing& outgoing, int code, const char* errorMsg);
  void Receive(const wire::Message& message, MessageType type);
  void ReceiveHelp(const wire::Message& message);
  void Acknowledge(const wire::MessageReply& reply);
  void SwitchSystemMsg(const DVSystemMessage& note);
  // `cause` is for the log.
  void UpTime(const ChatOwner& owner, std::string_view cause, std::uint64_t ctime);

  const ClientContext& context_;
  std::optional<ChatStore>& store_;
  std::function<void()> catchUp_;
  std::shared_ptr<MessageListener> listener_;
  // Those that wait for their acknowledgement, in the order sent.
  std::deque<Outgoing> sendingMsgList_;
  ChatConnection connection_;
};

}  // namespace ladle::club_client
