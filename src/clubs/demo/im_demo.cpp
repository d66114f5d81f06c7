/*
 * Shows the demo client's chat in one scene, with buttons that send, answer and delete messages.
 * The agent reports to two listeners: one writes connection changes to the info line, the other
 * takes a message event as a cue to read the local history again, sort it and print it as one
 * text. The number printed before a message is the index that the user types to pick it. Listeners
 * reach the scene through IMDemo::Instance and only post to it; Update then runs the agent's
 * answers and the posted lines. Leaving closes the connection and loads the club test scene.
 */
#include "clubs/demo/im_demo.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include <fmt/core.h>

#include "base/date_time.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "club_client/common/utf16.h"
#include "clubs/demo/demo_client.h"
#include "engine/templates/scenes.h"
#include "engine/ui/text_field.h"

namespace ladle::clubs {

using club_client::DVApply2JoinMessage;
using club_client::DVHelpMessage;
using club_client::DVMessage;
using club_client::DVSystemMessage;
using club_client::MessageList;
using club_client::MessagePtr;
using club_client::MessageType;
using club_client::Result;

namespace {

// 8 × 3,600,000 ms; msgList adds it to a message's time before printing.
constexpr std::int64_t kEightHoursMs = 28'800'000;

std::int64_t UnixMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

club_client::LogUtils& Log() { return Demo().agent.Log(); }

void Info(const std::string& text) {
  // The scene is looked up at each call and may be gone, since the agent outlives it; the text is
  // then dropped.
  if (const auto scene = IMDemo::Instance()) scene->setIMinfoTest(text);
}

// Parsing and printing again gives the JSON in the writer's own form. Text that does not parse
// comes back as it was, so a caller can print the result either way.
std::string Compact(const std::string& extents) {
  const auto json = base::Json::TryParse(extents);
  return json ? json->ToString() : extents;
}

}  // namespace

// Turns the connection's events into log and info lines. It keeps no state and no pointer to the
// scene, and starts no connection itself.
class ConnectStateListenerCallback final : public club_client::ConnectStateListener {
 public:
  void OnStartConnect() override { Say("开始进行Socket连接"); }
  void OnConnected() override { Say("连接成功，开始聊天吧"); }
  void OnConnectFailed(int code, const std::string& errorMsg) override {
    Log().D("IM onConnectFailed: {}; errorMsg\n{}", code, errorMsg);
    Log().D("IM onConnectFailed 未连接socket,自动进行重连");
    Info(fmt::format("IM onConnectFailed: {}; errorMsg\n{}\nIM onConnectFailed 未连接socket,自动进行重连",
                     code, errorMsg));
  }
  void OnDisconnected(int code) override {
    Log().D("IM onDisconnected = {}", code);
    Info(fmt::format("IM onDisconnected = {} 已断开连接，请自行退出聊天室或者重连；", code));
  }

 private:
  static void Say(const std::string& text) {
    Log().D("{}", text);
    Info(text);
  }
};

// Holds the messages that the scene lists. An event does not draw its own message: updateLV asks
// the agent for the local history, Replace swaps the list for the answer, and msgList sorts and
// prints it. The object has to be owned by a shared_ptr, as weak_from_this otherwise gives an
// empty pointer and the answers would be dropped.
class MessageListenerCallback final : public club_client::MessageListener,
                                      public std::enable_shared_from_this<MessageListenerCallback> {
 public:
  void Start() {
    // Kept in the object because the answer comes later and works out the elapsed time from it.
    startTime_ = UnixMs();
    Log().D("DVGuildAgent.getAllHistoryMessage 开始时间：{}", startTime_);
    Demo().agent.GetAllHistoryMessage(
        time_, UnixMs(),
        [self = weak_from_this()](const Result& result, const std::optional<MessageList>& list) {
          // The request holds only a weak pointer, so it does not keep the listener alive, and an
          // answer that arrives after the listener is gone ends here.
          const auto listener = self.lock();
          if (!listener) return;
          if (!result) return Log().D("获取IM历史消息 onFailed：{}; msg: {}", result.code, result.msg);
          Log().D("获取IM历史消息 onSuccess：");
          const std::int64_t end = UnixMs();
          Log().D("DVGuildAgent.getAllHistoryMessage 耗时：{} ms 结束时间：{}", end - listener->startTime_,
                  end);
          // Only a list with entries replaces the present one; an empty or failed answer leaves
          // the list and the text on screen as they are.
          if (list && !list->empty()) {
            listener->Replace(*list);
            Log().D("messageList size：{}", list->size());
            // Replace alone draws nothing; this reads the local history and prints it.
            listener->updateLV();
          }
        });
  }

  void OnStartSend(const MessagePtr& msg) override {
    Log().D("IM onStartSend: {}", msg->messageid);
    updateLV();
  }
  void OnSendSuccess(const MessagePtr& msg) override {
    Log().D("IM onSendSuccess：{}", msg->messageid);
    // A system message that the player sent goes through the same switch as a received one.
    Inspect(msg, "当前帮助消息的：");
    updateLV();
  }
  void OnSendFailed(const MessagePtr& msg, int code, const std::string& errorMsg) override {
    Log().D("IM onSendFailed: {}; code{}; errorMsg\n{}", msg->messageid, code, errorMsg);
    updateLV();
  }
  void OnReceived(const MessagePtr& msg) override {
    Log().D("IM onReceived: {}", msg->messageid);
    if (msg->msgType == MessageType::APPLY_GUILD) {
      const std::scoped_lock lock(mutex_);
      messageList_.push_back(msg);
    }
    Inspect(msg, "当前接收的帮助消息的：");
    updateLV();
  }
  void OnResponseHelp(const std::string& msgid, const std::string& fuid, int count) override {
    Log().D("IM onResponseHelp: msgid: {}__fuid: {}__count: {}", msgid, fuid, count);
    {
      // The block ends before updateLV, because its answer takes the same lock in Replace, and
      // std::mutex must not be locked twice by one thread.
      const std::scoped_lock lock(mutex_);
      for (const MessagePtr& msg : messageList_) {
        // The cast gives null for other kinds, so only a help request with this id takes the
        // count.
        auto* help = dynamic_cast<DVHelpMessage*>(msg.get());
        if (help && help->messageid == msgid) help->Receive(count);
      }
    }
    updateLV();
  }

  MessagePtr getMessage(int index) {
    const std::scoped_lock lock(mutex_);
    // Listed passes -1 for text that is no number, and gets null. An index past the end throws
    // from at() and is caught there: with three messages, 2 is the last and 3 throws.
    if (index < 0) return nullptr;
    Log().D("当前消息列表不为空，且下标大于0{}", index);
    return messageList_.at(static_cast<std::size_t>(index));
  }

  void removeMessage(const MessagePtr& msg) {
    const std::scoped_lock lock(mutex_);
    // Compares pointers, not message ids: it removes the very object that was listed, and nothing
    // if a refresh has put another object in its place. The text on screen changes with the next
    // msgList.
    std::erase(messageList_, msg);
  }

  // The common end of the send, receive and help events and of the refresh button: the screen is
  // redrawn from the agent's local history, so no caller edits the text itself.
  void updateLV() {
    Log().D("DVGuildAgent.getLocalHistoryMessages 开始时间：{}", startTime_);
    Demo().agent.GetLocalHistoryMessages(
        time_, UnixMs(),
        [self = weak_from_this()](const Result& result, const std::optional<MessageList>& list) {
          const auto listener = self.lock();
          if (!listener || !result) return;
          // Unlike in Start, a good answer without a list empties the list, and the printed text
          // with it. On failure the old ones stay.
          listener->Replace(list.value_or(MessageList{}));
          // Called once Replace has let go of the lock, as msgList takes the same one.
          listener->msgList();
        });
  }

 private:
  void Replace(MessageList list) {
    const std::scoped_lock lock(mutex_);
    messageList_ = std::move(list);
    Log().D("获取本地消息成功，本地消息locallist：{}", messageList_.size());
  }

  void Inspect(const MessagePtr& msg, const char* label) {
    if (const auto* note = dynamic_cast<const DVSystemMessage*>(msg.get())) SwitchSystem(*note);
    if (const auto* help = dynamic_cast<const DVHelpMessage*>(msg.get())) {
      Log().D("{}{}", label, help->extentInfo);
      // The raw text is logged first, so that extents that do not parse can still be seen; the
      // compact form follows only if they do.
      if (base::Json::TryParse(help->extentInfo)) Log().D("{}{}", label, Compact(help->extentInfo));
    }
  }

  // Two cases leave the chat: the player's own removal (102) and the end of the club (104), after
  // which there is no club to talk in. The other types only write a line.
  void SwitchSystem(const DVSystemMessage& msg) {
    Log().D("IM onReceived 当前收到的是系统消息: {}", msg.type);
    const bool isMe = msg.setUserid == Demo().agent.GetUserId();
    switch (msg.type) {
      case 101:
        return Log().D("GUILD_NEW_MEMBERJIONG 系统消息之{}加入公会", msg.setUserid);
      case 102:
        Log().D("REMOVE_MEMBER 系统消息之管理员将{}踢出公会", msg.setUserid);
        if (isMe) {
          Log().D("REMOVE_MEMBER 系统消息之管理员将{}踢出公会：当前是自己被踢出，直接退出聊天室",
                  msg.setUserid);
          // This only posts the change, so the scene is left from Update and not from inside the
          // agent's callback.
          if (const auto scene = IMDemo::Instance()) scene->ReturnToPreviousScene();
        }
        return;
      case 103:
        return Log().D("GUILD_QUIT 系统消息之{}退出公会", msg.setUserid);
      case 104:
        Log().D("GUILD_DEL 系统消息之解散公会");
        if (const auto scene = IMDemo::Instance()) scene->ReturnToPreviousScene();
        return;
      case 107:
        return Log().D("GUILD_SET_MANAGER 系统消息之{}被设置为管理员", msg.setUserid);
      default:
        return Log().D("默认都是文本消息 不处理");
    }
  }

  void msgList() {
    // Held from the sort to the last line, so that the printed numbers match the order in which
    // getMessage looks them up.
    const std::scoped_lock lock(mutex_);
    Log().D("开始更新消息列表：{}", messageList_.size());
    // Stable, so messages that compare equal keep the order of the agent's answer and are not
    // shuffled among themselves.
    std::ranges::stable_sort(messageList_,
                             [](const MessagePtr& a, const MessagePtr& b) { return a->CompareTo(*b) < 0; });
    std::string text;
    const std::string me = Demo().agent.GetUserId();
    for (std::size_t i = 0; i < messageList_.size(); ++i) {
      const DVMessage& msg = *messageList_[i];
      const std::string type = club_client::TypeName(msg.msgType);
      // Only other players' messages show the sender's id; the user's own are marked 【发】 without
      // it.
      text += msg.fid == me
                  ? fmt::format("【列表id:】{}【数据库id:】{}【发】 【消息类型：】{}", i, msg.dbid, type)
                  : fmt::format("【列表id:】{}【数据库id:】{}【收】{} 【消息类型：】{}", i, msg.dbid, msg.fid,
                                type);
      if (const auto* help = dynamic_cast<const DVHelpMessage*>(&msg)) {
        text += fmt::format("\n【帮助】type: {}  {}/{} ext:{}", help->helpType, help->received, help->target,
                            Compact(help->extentInfo));
      } else if (const auto* note = dynamic_cast<const DVSystemMessage*>(&msg)) {
        // The name is printed only if the extents parse, are an object and hold "userName" as a
        // string; otherwise the content stands alone.
        const auto extents = base::Json::TryParse(note->extents);
        const base::Json* name = extents && extents->IsObject() ? extents->Find("userName") : nullptr;
        text += fmt::format("\n【系统消息】type: {} {}{}", note->type, msg.content,
                            name && name->IsString() ? name->AsString() : "");
      } else if (const auto* apply = dynamic_cast<const DVApply2JoinMessage*>(&msg)) {
        text += fmt::format("\n【入会申请内容】{}\n【username】{} \n【extent:】{}", msg.content,
                            apply->userName, apply->extentInfo);
      } else {
        text += "\n【内容】" + msg.content;
      }
      // Both the printed number and the date carry the shift: a ctime of 1000 prints as 28801000.
      const std::int64_t t = msg.ctime + kEightHoursMs;
      text += fmt::format("\n【时间】{} 日期：{}", t,
                          base::DateTime::FromUnixMilliseconds(t).ToString("yyyy-MM-dd HH:mm:ss"));
      // A state other than Sending and Failed counts as sent.
      text += msg.msgState == club_client::MessageState::Sending  ? "\n【状态】发送中..]"
              : msg.msgState == club_client::MessageState::Failed ? "\n【状态】发送失败"
                                                                  : "\n【状态】发送成功 \n\n";
    }
    if (const auto scene = IMDemo::Instance()) scene->setMsgTest(text);
  }

  // Guards messageList_, which both the agent's callbacks and the scene's buttons use. It is not
  // recursive, so a method that holds it must not call another that takes it.
  std::mutex mutex_;
  MessageList messageList_;
  // Goes with both history requests, paired with the current time; nothing changes it.
  std::int64_t time_ = 60'000'000;
  std::int64_t startTime_ = 0;
};

void IMDemo::OnStart() {
  club_client::DVGuildAgent& agent = Demo().agent;
  // Set before the rest, as setIMinfoTest and setMsgTest repeat this heading with every text they
  // show.
  text_ = fmt::format("公会id:{}  用户ID：{}  的聊天界面", agent.GetMyGuildId(), agent.GetUserId());
  SetText("imInfo", text_);
  // Comes before connect and the history request, so that this scene's Update runs their answers.
  agent.SetRoutineHost(Demo().tasks.Executor());
  // A connection that is still open is kept and not opened twice.
  if (agent.IsDisconnected()) {
    Log().D("初始化IMDemo开始连接");
    connect();
  }
  Log().D("初始化设置连接和设置消息回调");
  agent.SetConnectListener(std::make_shared<ConnectStateListenerCallback>());
  messageListener_ = std::make_shared<MessageListenerCallback>();
  // make_shared has to come first: Start takes a weak pointer to the listener, which works only
  // once a shared_ptr owns it.
  messageListener_->Start();
  agent.SetMessageListener(messageListener_);
  Log().D("初始化设置连接和设置消息回调结束");

  OnClick("btconnect", &IMDemo::connect);
  OnClick("btsendMessage", &IMDemo::sendMessage);
  OnClick("btsendEmoteMessage", &IMDemo::sendEmoteMessage);
  OnClick("btsendSysMessage", &IMDemo::sendSysMessage);
  OnClick("btsendHelp", &IMDemo::sendHelp);
  OnClick("btrespHelpMessage", &IMDemo::respHelpMessage);
  OnClick("btsendAginMessage", &IMDemo::sendAginMessage);
  OnClick("btfushMessage", &IMDemo::fushMessage);
  OnClick("btgetGiftsMsgList", &IMDemo::getGiftsMsgList);
  OnClick("btdelGiftsMsgList", &IMDemo::delGiftsMsgList);
  OnClick("btReturnToPreviousScene", &IMDemo::ReturnToPreviousScene);
  // Only digits stay in the number fields.
  for (const char* name : {"inputNum", "inputType", "inputIndex"}) {
    auto& field = Find<engine::TextField>(name);
    Keep(field.onChanged.Connect([&field](const std::string& text) {
      std::string digits;
      std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
      // Setting the text may raise the change event again; the comparison ends that, as the second
      // pass finds only digits. "1a2" becomes "12", and "12" is left alone.
      if (digits != text) field.SetText(digits);
    }));
  }
}

void IMDemo::Update() {
  // Answers first, then posted lines, so that what an answer shows appears in the same Update.
  Demo().tasks.RunAll();
  uiActions_.RunAll();
}

void IMDemo::setIMinfoTest(const std::string& tet) {
  // Replaces the line, so only the latest text stands after the heading. tet is copied because it
  // is used after the caller has returned.
  uiActions_.Post([this, tet] { SetText("imInfo", text_ + " " + tet + "\n"); });
}

void IMDemo::setMsgTest(const std::string& tet) {
  uiActions_.Post([this, tet] { SetText("msgText", tet + "\n" + text_); });
}

void IMDemo::Show(const std::string& text) {
  Log().D("{}", text);
  setIMinfoTest(text);
}

// Goes by the agent's own state and shows the refusal itself, so that a caller only has to return.
bool IMDemo::IsMember(const char* refusal) {
  if (Demo().agent.IsGuildMember()) return true;
  Show(refusal);
  return false;
}

void IMDemo::connect() {
  if (!IsMember("未加入公会，无法重新连接socket")) return;
  if (!Demo().agent.IsDisconnected()) {
    Log().D("已连接");
    setIMinfoTest("已连接，不处理");
    return;
  }
  Log().D("调用连接");
  Demo().agent.StartConnect();
}

bool IMDemo::SendableText(std::string& text) {
  text = Find<engine::TextField>("inputMessage").Text();
  const int max = club_client::DVGuildAgent::GetTextMessageMaxLength();
  // Counted in UTF-16 units, not bytes or characters: "你好" is 2, and an emoji beyond U+FFFF is 2
  // on its own. An empty box counts 0 and is refused.
  const auto length = static_cast<int>(club_client::ToUtf16(text).size());
  if (length < 1 || length > max) {
    Show(fmt::format("the lenth of message conent is not in 1 - {}", max));
    return false;
  }
  return true;
}

void IMDemo::sendMessage() {
  if (!IsMember("未加入公会，无法操作发送消息")) return;
  Log().D("sendMessage");
  std::string text;
  if (!SendableText(text)) return;
  if (!Demo().agent.IsConnected()) {
    Log().D("sendMessage 未连接socket");
    return setIMinfoTest("未连接socket，无法发送消息");
  }
  Demo().agent.SendMessage(std::make_shared<DVMessage>(text));
  // Emptied only once the message is handed over, so a refused text stays in the box.
  Find<engine::TextField>("inputMessage").SetText("");
}

void IMDemo::sendEmoteMessage() {
  if (!IsMember("未加入公会，无法发送表情消息")) return;
  std::string text;
  // The same checks as in sendMessage and in the same order; only the kind of message differs.
  if (!SendableText(text)) return;
  if (!Demo().agent.IsConnected()) {
    Log().D("sendMessage 未连接socket");
    return setIMinfoTest("未连接socket，无法发送消息");
  }
  Demo().agent.SendMessage(std::make_shared<club_client::DVEmoteMessage>(text));
  Find<engine::TextField>("inputMessage").SetText("");
}

void IMDemo::sendSysMessage() {
  if (!IsMember("未加入公会，无法发送系统消息")) return;
  if (!Demo().agent.IsConnected()) {
    Log().D("未连接socket");
    return setIMinfoTest("未连接socket，无法发送系统消息");
  }
  Demo().agent.SendSystemMessage(std::make_shared<DVSystemMessage>("11dd", 102, "将11dd踢出公会", "仅测试"));
}

void IMDemo::sendHelp() {
  if (!IsMember("未加入公会，无法操作请求帮助")) return;
  Log().D("sendHelp");
  const std::string type = Find<engine::TextField>("inputType").Text();
  const std::string count = Find<engine::TextField>("inputNum").Text();
  if (type.empty() || count.empty()) return Show("type or count is null");
  if (!Demo().agent.IsConnected()) {
    Log().D("sendHelp 未连接socket");
    return setIMinfoTest("未连接socket，无法发送帮助消息");
  }
  Demo().agent.GetHelpMessageSendTime(120);
  // OnStart's filter leaves only digits in both boxes; a text that still does not parse is sent as
  // 0.
  Demo().agent.RequestHelper(std::make_shared<DVHelpMessage>(
      base::TryParseInt(type).value_or(0), base::TryParseInt(count).value_or(0), SampleExtents()));
  Find<engine::TextField>("inputType").SetText("");
  Find<engine::TextField>("inputNum").SetText("");
}

// The listed message at the typed index; a fault goes to the log.
MessagePtr IMDemo::Listed() {
  const std::string index = Find<engine::TextField>("inputIndex").Text();
  if (index.empty()) {
    Show("请输入正确的列表Id");
    return nullptr;
  }
  if (!messageListener_) return nullptr;
  try {
    // A text that is no number becomes -1, for which getMessage returns null. An index past the
    // end throws and ends as null too, so callers have one case to test.
    return messageListener_->getMessage(base::TryParseInt(index).value_or(-1));
  } catch (const std::exception& error) {
    Log().D("{}", error.what());
    return nullptr;
  }
}

void IMDemo::respHelpMessage() {
  if (!IsMember("未加入公会，无法响应需要帮助的消息")) return;
  Log().D("响应需要帮助的消息");
  const MessagePtr message = Listed();
  if (!message) return;
  // The kind of the listed message decides: an application is accepted, anything else goes to
  // respHelp, which turns away what is no help request.
  message->msgType == MessageType::APPLY_GUILD ? apply2jion(message, true) : respHelp(message);
}

void IMDemo::sendAginMessage() {
  if (!Demo().agent.IsGuildMember()) {
    Log().D("未加入公会，无法重新发送失败的消息");
    return setIMinfoTest("未加入公会，重新发送失败的消息");
  }
  Log().D("重新发送失败的消息");
  const MessagePtr message = Listed();
  if (!message) return;
  Log().D("dVMessage  {}", message->ToString());
  if (message->msgType == MessageType::APPLY_GUILD) apply2jion(message, false);
}

void IMDemo::fushMessage() {
  if (!IsMember("未加入公会，无法操作刷新数据")) return;
  if (!messageListener_) return;
  Log().D("IM fushMessage: ");
  messageListener_->updateLV();
}

void IMDemo::apply2jion(const MessagePtr& message, bool accept) {
  const auto* apply = dynamic_cast<const DVApply2JoinMessage*>(message.get());
  if (!apply) return;
  // The callback holds the message itself, so it lives until the answer and removeMessage can look
  // for it by its pointer. A failed answer leaves it in the list.
  Demo().agent.HandleDVApply2JoinMessage(*apply, accept, [this, message](const Result& result) {
    if (!result) return Show(fmt::format("接受入会申请失败, code: {}, msg: {}", result.code, result.msg));
    Show("处理入会申请成功");
    if (messageListener_) messageListener_->removeMessage(message);
  });
}

void IMDemo::respHelp(const MessagePtr& message) {
  if (!IsMember("未加入公会，无法操作响应帮助")) return;
  Log().D("当前选中的帮助消息:{}", message->ToString());
  const auto* help = dynamic_cast<const DVHelpMessage*>(message.get());
  if (!help) {
    return Log().D("当前列表选中的不是帮助消息,不为空，不处理{} {}", message->content,
                   club_client::TypeName(message->msgType));
  }
  Log().D("当前列表选中的是帮助消息");
  if (help->fid == Demo().agent.GetUserId()) return Show("当前消息是你自己的，不处理");
  // Goes by the counts in the listed message: 3 of 3 is full and turned away, 2 of 3 goes on.
  if (help->received >= help->target) return Show("当前消息的帮助数已满，不需要帮助");
  // One help at a time: a second press before the answer is turned away.
  if (onGiveHelp_) return Show("帮助处理中，请不要重复帮助");
  // Set before the request, because an answer that came during the call would otherwise clear it
  // too early and leave it on for good.
  onGiveHelp_ = true;
  startTime_ = UnixMs();
  Log().D("respHelp 帮助他人开始 请求时间 startTime:{}", startTime_);
  Demo().agent.ResponseHelper(*help, 1, SampleExtents(), [this](const Result& result) {
    // Cleared before the result is looked at, so that a failure does not block later help.
    onGiveHelp_ = false;
    if (!result)
      return Show(fmt::format("give help for TA, failed. code={}; errorMsg: {}", result.code, result.msg));
    const std::int64_t end = UnixMs();
    Show(fmt::format("give help for TA, success 请求时间：{}ms endtime:{}", end - startTime_, end));
    if (messageListener_) messageListener_->updateLV();
  });
}

void IMDemo::getGiftsMsgList() {
  Log().D("获取当前玩家收到的礼物列表");
  Demo().agent.GetGiftsMsgList(
      [this](const Result& result, const std::optional<std::vector<club_client::GiftsMsg>>& list) {
        if (!result) return Show("获取礼物列表失败");
        // Kept for delGiftsMsgList. A failed request leaves the earlier list in place, while a
        // good one without gifts replaces it.
        giftsMsgs_ = list;
        if (!list || list->empty()) return Log().D("获取当前玩家收到的礼物列表为空");
        std::string text;
        for (const auto& gift : *list) {
          text += fmt::format("\n(Count:{}, Fuid:{}, Funame:{}, ExtentInfo:{})", gift.count, gift.fuid,
                              gift.funame, gift.extentInfo);
        }
        Show("获取礼物列表成功" + text);
      });
}

void IMDemo::delGiftsMsgList() {
  Log().D("删除礼物列表");
  if (!giftsMsgs_ || giftsMsgs_->empty()) return Log().D("删除礼物列表为空");
  std::vector<std::string> ids;
  // At most the first two: of five gifts, those at 0 and 1 go; a single gift goes alone. The
  // smaller bound also keeps the index inside a short list.
  for (std::size_t i = 0; i < std::min<std::size_t>(2, giftsMsgs_->size()); ++i) {
    Log().D("删除礼物列表{}", (*giftsMsgs_)[i].id);
    ids.push_back((*giftsMsgs_)[i].id);
  }
  // The answer does not change the kept list, which stays until getGiftsMsgList succeeds again.
  Demo().agent.DelMsg(ids, [this](const Result& result) {
    Show(fmt::format("{}{} msg:{}", result ? "删除礼物成功 code：" : "删除礼物列表失败 code：", result.code,
                     result.msg));
  });
}

// The scene before this one is the club test scene.
void IMDemo::ReturnToPreviousScene() {
  // The closure holds nothing of this scene, so it can go on to its last line after the load is
  // asked for.
  uiActions_.Post([] {
    // Closed before the load, so that the chat does not go on behind a scene that does not show
    // it; OnStart connects again on the next visit.
    Demo().agent.CloseConnection();
    engine::Scenes().Load("GuildDemo", engine::LoadMode::Single);
    Log().D("返回上一个场景完成");
  });
}

}  // namespace ladle::clubs
