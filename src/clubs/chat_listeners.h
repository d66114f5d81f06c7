// What the game hears of the club chat: its messages, which become the club view's list, and the state of
// its connection. The client calls both on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "club_client/chat/listeners.h"

namespace ladle::clubs {

class GuildMgr;

class MMessageListener final : public club_client::MessageListener,
                               public std::enable_shared_from_this<MMessageListener> {
 public:
  explicit MMessageListener(GuildMgr& owner);

  // Loads the system notes of the last 12 hours and the chat's history.
  void Start();

  void OnStartSend(const club_client::MessagePtr& msg) override;
  void OnSendSuccess(const club_client::MessagePtr& msg) override;
  void OnSendFailed(const club_client::MessagePtr& msg, int code, const std::string& errorMsg) override;
  void OnReceived(const club_client::MessagePtr& msg) override;
  void OnResponseHelp(const std::string& msgid, const std::string& fuid, int count) override;

  // Reads the stored chat again, and hands the merged list on.
  void UpdateMsg();

 private:
  void OnHistory(const club_client::Result& result, const std::optional<club_client::MessageList>& list);
  void UpdateSystemMsg();
  void SwitchSystem(const club_client::DVSystemMessage& msg);
  void SetMsgList();

  GuildMgr& owner_;
  club_client::MessageList msgList_;
  club_client::MessageList sysMsgList_;
  // In minutes: what the chat's history reaches back to.
  std::int64_t time_ = 300000;
  std::int64_t h12_ = 43200000;
  std::int64_t startTime_ = 0;
  std::vector<std::string> sending_;
};

class MConnectStateListener final : public club_client::ConnectStateListener {
 public:
  explicit MConnectStateListener(GuildMgr& owner) : owner_(owner) {}

  void OnStartConnect() override;
  void OnConnected() override;
  void OnConnectFailed(int code, const std::string& errorMsg) override;
  void OnDisconnected(int code) override;

 private:
  GuildMgr& owner_;
};

}  // namespace ladle::clubs
