// The club chat: connecting it, its notes, and the list that the club view shows.
#include <algorithm>
#include <utility>

#include "base/json.h"
#include "base/log.h"
#include "clubs/answers.h"
#include "clubs/chat_listeners.h"
#include "clubs/guild_mgr.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/tables/data_guild.h"
#include "engine/runtime/device.h"

namespace ladle::clubs {
namespace {

using club_client::DVMessage;
using club_client::DVSystemMessage;
using club_client::MessageList;
using club_client::MessagePtr;
using club_client::MessageType;
using club_client::Result;

constexpr float kFirstReconnectPause = 1;
constexpr float kLongestReconnectPause = 60;

// Turns the clock's UTC seconds into milliseconds, the unit of the history ranges below and of
// h12_.
std::int64_t NowMs() { return engine::Clock().UtcNow().UnixSeconds() * 1000; }

const char* KeyOf(ClubChatMessageKind kind) {
  switch (kind) {
    case ClubChatMessageKind::Salvaged:
      return "k_msgSalvaged";
    case ClubChatMessageKind::Joined:
      return "k_msgJoined";
    case ClubChatMessageKind::Leaved:
      return "k_msgLeaved";
    case ClubChatMessageKind::KickOut:
      return "k_msgKickOut";
  }
  // Only a value outside the four kinds gets here; SendMsg then leaves "k" out of the note.
  return nullptr;
}

}  // namespace

// Does nothing for a player without a club. Otherwise it connects if needed and puts a fresh
// message listener in place of the last one, even when the connection is already up.
void GuildMgr::OnConnectedToIMSever() {
  if (!IsJoinGuild()) return;
  if (agent_->IsDisconnected()) {
    agent_->Log().D("初始化IMDemo开始连接");
    agent_->StartConnect();
  }
  // The listener must be owned by a shared_ptr before Start runs, because Start hands out
  // weak_from_this(), which would be empty for an object not owned that way. That is also why the
  // constructor doesn't send the requests itself.
  messageListener_ = std::make_shared<MMessageListener>(*this);
  messageListener_->Start();
  agent_->SetConnectListener(std::make_shared<MConnectStateListener>(*this));
  agent_->SetMessageListener(messageListener_);
}

void GuildMgr::SyncMessage() {
  if (agent_ && agent_->IsConnected() && messageListener_) messageListener_->UpdateMsg();
}

// Packs the event into a small JSON note and picks its route by kind: KickOut and Leaved go out as
// system messages, the rest as ordinary chat text. A Salvaged note with contribute 50 carries "c":
// 50; for other kinds contribute is ignored. userId matters only for KickOut. Without a connection
// the note is dropped, not queued.
void GuildMgr::SendMsg(ClubChatMessageKind kind, int contribute, const std::string& userId,
                       const std::string& pName) {
  if (!agent_ || !agent_->IsConnected()) return;
  // An empty pName means the event is about the local player.
  const std::string name = pName.empty() ? core::DataMgr::beanPlayer().PlayerName() : pName;
  base::Json note = base::Json::Object();
  note.Set("n", name);
  note.Set("t", std::to_string(static_cast<int>(kind)));
  if (const char* key = KeyOf(kind)) note.Set("k", key);
  if (kind == ClubChatMessageKind::Salvaged) note.Set("c", contribute);
  const std::string text = note.ToString();
  base::LogInfo("Send Msg:{}", text);
  if (kind == ClubChatMessageKind::KickOut) {
    base::Json extents = base::Json::Object();
    extents.Set("userName", pName);
    agent_->SendSystemMessage(std::make_shared<DVSystemMessage>(
        userId, static_cast<int>(ClubSystemMessageType::MemberKicked), text, extents.ToString()));
  } else if (kind == ClubChatMessageKind::Leaved) {
    agent_->SendSystemMessage(std::make_shared<DVSystemMessage>(
        loginUserId_, static_cast<int>(ClubSystemMessageType::MemberLeft), text, ""));
  } else {
    agent_->SendMessage(std::make_shared<DVMessage>(text));
  }
}

// Replaces the whole list, then raises the signal, so that handlers reading messages_ already find
// the new one.
void GuildMgr::SetMessages(MessageList messages) {
  messages_ = std::move(messages);
  onMessages_.Raise();
}

// Doubles the pause within 1 to 60 seconds. Starting from 0 the pauses run 1, 2, 4, 8, 16, 32, 60,
// and then stay at 60, since 64 is over the limit.
float GuildMgr::NextReconnectPause(float pause) {
  return std::clamp(pause * 2, kFirstReconnectPause, kLongestReconnectPause);
}

// Both a failed connect and a lost connection come here, so a retry that is already pending is
// left alone; otherwise one outage could double the pause twice and start two timers.
void GuildMgr::Reconnect() {
  if (!IsJoinGuild() || reconnect_.IsPending()) return;
  reconnectPause_ = NextReconnectPause(reconnectPause_);
  reconnect_ = InvokeReal(reconnectPause_, [this] {
    // Checked again once the pause is over, since by then the player may have left the club or the
    // connection may be back.
    if (IsJoinGuild() && agent_->IsDisconnected()) agent_->StartConnect();
  });
}

MMessageListener::MMessageListener(GuildMgr& owner) : owner_(owner), startTime_(NowMs()) {}

// Answers for a listener that has been replaced are dropped.
void MMessageListener::Start() {
  UpdateSystemMsg();
  owner_.agent_->GetAllHistoryMessage(
      time_, NowMs(),
      [self = weak_from_this()](const Result& result, const std::optional<MessageList>& list) {
        const auto listener = self.lock();
        if (listener) listener->OnHistory(result, list);
      });
}

// Adds the fetched messages to msgList_ and then has UpdateMsg read the local store. If that read
// fails, the messages added here are still shown. A failed or empty answer publishes nothing.
void MMessageListener::OnHistory(const Result& result, const std::optional<MessageList>& list) {
  {
    if (!result) {
      base::LogInfo("club history failed: {} {}", result.code, result.msg);
      return;
    }
    base::LogInfo("club history in {} ms", NowMs() - startTime_);
    if (list && !list->empty()) {
      msgList_.insert(msgList_.end(), list->begin(), list->end());
      UpdateMsg();
    }
  }
}

// Asks for the system notes from h12_ before now. A failed or empty answer leaves sysMsgList_ as
// it was; any other replaces it. The notes arrive as values behind a const reference, so each is
// copied into a shared_ptr that can sit in the merged list.
void MMessageListener::UpdateSystemMsg() {
  owner_.agent_->GetSystemOfflineMsgList(
      NowMs() - h12_, [self = weak_from_this()](const Result& result,
                                                const std::optional<std::vector<DVSystemMessage>>& list) {
        const auto listener = self.lock();
        if (!listener) return;
        if (!result) {
          base::LogInfo("club notes failed: {} {}", result.code, result.msg);
          return;
        }
        if (!list || list->empty()) return;
        listener->sysMsgList_.clear();
        for (const DVSystemMessage& msg : *list) {
          listener->sysMsgList_.push_back(std::make_shared<DVSystemMessage>(msg));
        }
        base::LogInfo("sysMsgList size：{}", listener->sysMsgList_.size());
        listener->SetMsgList();
      });
}

void MMessageListener::UpdateMsg() {
  owner_.agent_->GetLocalHistoryMessages(
      time_, NowMs(),
      [self = weak_from_this()](const Result& result, const std::optional<MessageList>& list) {
        const auto listener = self.lock();
        if (!listener) return;
        // Assigned, not appended: each call reads the full range from time_ again, so appending
        // would show messages twice. On failure the previous messages stay and are published
        // again.
        if (result && list) listener->msgList_ = *list;
        listener->SetMsgList();
      });
}

// Merges into a copy, because msgList_ and sysMsgList_ are refreshed separately and must stay
// apart.
void MMessageListener::SetMsgList() {
  MessageList merged = msgList_;
  merged.insert(merged.end(), sysMsgList_.begin(), sysMsgList_.end());
  // The swapped operands sort in descending CompareTo order, so the greatest message comes first.
  // The sort is stable: on a tie, chat messages stay ahead of system notes, as they were inserted
  // first.
  std::ranges::stable_sort(merged,
                           [](const MessagePtr& a, const MessagePtr& b) { return b->CompareTo(*a) < 0; });
  owner_.SetMessages(std::move(merged));
}

void MMessageListener::OnStartSend(const MessagePtr& msg) {
  sending_.push_back(msg->messageid);
  owner_.CountSend(1);
  UpdateMsg();
}

void MMessageListener::OnSendSuccess(const MessagePtr& msg) {
  // The count drops only if the id was still listed, so a second report for the same message can't
  // lower it again. OnSendFailed follows the same rule.
  if (std::erase(sending_, msg->messageid) > 0) owner_.CountSend(-1);
  UpdateMsg();
}

void MMessageListener::OnSendFailed(const MessagePtr& msg, int code, const std::string& errorMsg) {
  base::LogInfo("club message {} not sent: {} {}", msg->messageid, code, errorMsg);
  if (std::erase(sending_, msg->messageid) > 0) owner_.CountSend(-1);
  UpdateMsg();
}

void MMessageListener::OnReceived(const MessagePtr& msg) {
  if (msg->msgType == MessageType::TEXT) {
    Notify(core::ChangeNotifys::UpdateGuildExp);
  } else if (msg->msgType == MessageType::SYSTEM) {
    // A SYSTEM message of another class gives null here and is not switched on, but the list is
    // still refreshed below.
    if (const auto* note = dynamic_cast<const DVSystemMessage*>(msg.get())) SwitchSystem(*note);
  }
  UpdateMsg();
}

void MMessageListener::OnResponseHelp(const std::string& /*msgid*/, const std::string& /*fuid*/,
                                      int /*count*/) {
  UpdateMsg();
}

// Turns a live system message into a list entry, a game notice or both. The message is copied,
// since the entry outlives this call. A type without a case does nothing.
void MMessageListener::SwitchSystem(const DVSystemMessage& msg) {
  base::LogInfo("在线系统消息: {}  {}", msg.showText, msg.extents);
  const auto add = [this, &msg] {
    sysMsgList_.push_back(std::make_shared<DVSystemMessage>(msg));
    SetMsgList();
  };
  switch (static_cast<ClubSystemMessageType>(msg.type)) {
    case ClubSystemMessageType::MemberJoined:
      Notify(core::ChangeNotifys::MemberJoinClub);
      add();
      return;
    case ClubSystemMessageType::MemberLeft:
      add();
      Notify(core::ChangeNotifys::MemberQuitClub);
      return;
    case ClubSystemMessageType::MemberKicked:
      // Only the removed player loses the club; for the other members the removal is just one more
      // note in the list.
      if (msg.setUserid == owner_.loginUserId_) {
        // This listener goes with the club, so the rest waits for the next task.
        GuildMgr& owner = owner_;
        // Captures the owner rather than this, as the listener may be gone when the task runs.
        // OnReceived also still calls UpdateMsg after this returns. The club is forgotten before
        // the notice goes out, so handlers already see a player without one.
        owner.Post([&owner] {
          owner.ForgetClub();
          Notify(core::ChangeNotifys::KickOutGuild);
        });
      } else {
        add();
      }
      return;
    case ClubSystemMessageType::OfflineKick:
      return;
  }
}

void MConnectStateListener::OnStartConnect() { owner_.agent_->Log().D("开始进行Socket连接"); }

void MConnectStateListener::OnConnected() {
  owner_.agent_->Log().D("连接成功，开始聊天吧");
  // Back to zero, so the first retry after the next drop waits 1 second again.
  owner_.reconnectPause_ = 0;
}

void MConnectStateListener::OnConnectFailed(int code, const std::string& errorMsg) {
  owner_.agent_->Log().D("IM onConnectFailed: {}; errorMsg\n{}", code, errorMsg);
  owner_.agent_->Log().D("IM onConnectFailed 未连接socket,自动进行重连");
  owner_.Reconnect();
}

void MConnectStateListener::OnDisconnected(int code) {
  owner_.agent_->Log().D("IM onDisconnected = {}", code);
  owner_.Reconnect();
}

}  // namespace ladle::clubs
