// The club and chat client. Its set-up and its chat are declared here, and the rest in its three bases.
//
// It is used from one thread, and every callback and listener is called there, through the routine host.
// Destroying it abandons what is in flight, finishes its writes, and calls nobody afterwards.
//
//   DVGuildAgent club({.baseUrl = "https://clubs.example", .dataPath = folder});
//   club.SetRoutineHost(postToMainThread);
//   club.SetUserId(id);
//   club.SetConfig({.appKey = key});
//   club.StartGuildInit([&](const Result& result) {
//     if (result && club.IsGuildMember()) club.StartConnect();
//   });
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "club_client/chat/listeners.h"
#include "club_client/client_options.h"
#include "club_client/guild_handler.h"
#include "club_client/offline_msg_handler.h"
#include "club_client/season_handler.h"

namespace ladle::club_client {

using DVHistoryIMMsgListener = Callback<MessageList>;

class DVGuildAgent final : public GuildHandler, public OfflineMsgHandler, public SeasonHandler {
 public:
  explicit DVGuildAgent(ClientOptions options);
  ~DVGuildAgent();

  void SetSociketIP(std::string ip);
  void SetSociketPORT(int port);
  void SetPlatformCode(int code);
  void SetRoutineHost(net::Executor host);
  // Opens the local store. Calling it again closes the chat, whose address is then resolved anew.
  void SetConfig(DVGuildConfig config);
  LogUtils& Log();

  void SetConnectListener(std::shared_ptr<ConnectStateListener> listener);
  void SetMessageListener(std::shared_ptr<MessageListener> listener);
  void StartConnect();
  void CloseConnection();
  // While it connects, both are false.
  bool IsConnected() const;
  bool IsDisconnected() const;

  // In UTF-16 units. A longer text, or an empty one, is not sent and not reported.
  static int GetTextMessageMaxLength() { return SocketConfigs::kMsgContentMaxLength; }
  // These stamp the message with sender, club and time, and report through the message listener.
  void SendMessage(const MessagePtr& msg);
  void SendSystemMessage(const std::shared_ptr<DVSystemMessage>& msg);
  void RequestHelper(const std::shared_ptr<DVHelpMessage>& msg) { SendMessage(msg); }
  // The whole seconds left of a cool-down of `time` seconds. If it has run out, this starts the next one.
  std::int64_t GetHelpMessageSendTime(std::int64_t time);

  // The history holds texts, emotes, and the open help requests of the `time` minutes before `currentTime`,
  // which is in milliseconds since 1970, or 0 for now.
  //
  // Fetches what was missed and answers the history, followed for a manager by the open applications.
  void GetAllHistoryMessage(std::int64_t time, std::int64_t currentTime, DVHistoryIMMsgListener listener);
  // Fetches what was missed, and deletes the help requests that are served or too old.
  void GetAllHistoryMessage(std::int64_t time, std::int64_t currentTime);
  // Answers from the store alone.
  void GetLocalHistoryMessages(std::int64_t time, std::int64_t currentTime, DVHistoryIMMsgListener listener);

 private:
  explicit DVGuildAgent(std::unique_ptr<ClientParts> parts);

  std::unique_ptr<ClientParts> parts_;
};

}  // namespace ladle::club_client
