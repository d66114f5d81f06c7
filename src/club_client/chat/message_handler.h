// The chat side of the client: stamps what is sent, keeps the cool-down of help requests, and brings the
// local store up to date with what the server kept meanwhile.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "club_client/api/request_helper_web.h"
#include "club_client/chat/chat_store.h"
#include "club_client/chat/msg_socket.h"
#include "club_client/common/callback.h"
#include "club_client/common/client_context.h"

namespace ladle::club_client {

class MessageHandler {
 public:
  using HistoryListener = Callback<MessageList>;

  MessageHandler(const ClientContext& context, RequestHelperWeb& api, std::string dataPath,
                 std::unique_ptr<net::TcpLink> link);

  // Opens the store, the first time, and starts the socket afresh.
  void Init();

  ChatConnection& Connection() { return socket_.Connection(); }
  void StartConnect();
  void CloseConnection();
  void SetMessageListener(std::shared_ptr<MessageListener> listener) {
    socket_.AddMessageListener(std::move(listener));
  }
  void SendGuildIMMessage(const MessagePtr& msg);

  std::int64_t GetHelpMessageSendTime(std::int64_t time);
  // Counts the help in the store and tells the club. `action` is called whether or not the request is stored.
  void ResponseHelp(const std::string& mid, int count, std::function<void()> action);

  // `min` and `currentTime` are as in a HelpWindow, where an end of 0 or less means now.
  void GetAllHistoryAndOnlyKitMessageAndApplyMsg(std::int64_t min, std::int64_t currentTime,
                                                 HistoryListener listener);
  void GetAllHistoryMessage(std::int64_t min, std::int64_t currentTime);
  void GetLocalHistoryMessagesOnlyKitAndHelpRsp(std::int64_t min, std::int64_t currentTime,
                                                HistoryListener listener);

  // Deletes the stored help requests of players who are no longer members.
  void DelAllNotInGuildMsg();
  void DelRequestMsg(const std::string& userid, const std::string& guildId) {
    socket_.DelRequestMsg(userid, guildId);
  }

 private:
  void GetAllHistoryAndOnlyKitMessage(std::int64_t min, std::int64_t currentTime, HistoryListener listener);
  void CatchUp();
  // These store what they fetch and then call `then`, as they do when the fetch fails.
  void FetchLatest(const ChatOwner& owner, std::function<void()> then);
  void FetchSince(const ChatOwner& owner, std::int64_t lastTime, std::function<void()> then);
  DVOfflineMsgCallBack StoreFetched(const ChatOwner& owner, const char* countLabel,
                                    std::function<void()> then);
  MessageList ReadApplications(const std::vector<wire::Message>& messages) const;
  HelpWindow Window(std::int64_t min, std::int64_t currentTime) const;
  bool HasChat() const { return store_ && context_.player.myGuild; }

  const ClientContext& context_;
  RequestHelperWeb& api_;
  std::string dataPath_;
  std::optional<ChatStore> store_;
  MsgSocket socket_;
};

}  // namespace ladle::club_client
