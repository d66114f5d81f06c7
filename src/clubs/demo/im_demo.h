// A developer's scene that drives the club chat without the game: connect, send a text, an emote, a note or
// a help request, answer a listed help request or application, fetch and delete the gifts received, and
// watch the list as text. The game never opens it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "club_client/chat/listeners.h"
#include "club_client/records/offline_records.h"
#include "clubs/routine_queue.h"
#include "engine/scene/singleton.h"
#include "shell/windows/view.h"

namespace ladle::clubs {

class MessageListenerCallback;

class IMDemo : public shell::View, public engine::Singleton<IMDemo> {
 public:
  void setIMinfoTest(const std::string& tet);
  void setMsgTest(const std::string& tet);
  void ReturnToPreviousScene();

 protected:
  void OnCreate() override { SetInstance(this); }
  void OnStart() override;
  void Update() override;

 private:
  bool IsMember(const char* refusal);
  bool SendableText(std::string& text);
  void Show(const std::string& text);
  void connect();
  void sendMessage();
  void sendEmoteMessage();
  void sendSysMessage();
  void sendHelp();
  void respHelpMessage();
  void sendAginMessage();
  void fushMessage();
  void getGiftsMsgList();
  void delGiftsMsgList();
  void respHelp(const club_client::MessagePtr& message);
  void apply2jion(const club_client::MessagePtr& message, bool accept);
  club_client::MessagePtr Listed();

  std::string text_;
  std::shared_ptr<MessageListenerCallback> messageListener_;
  std::optional<std::vector<club_client::GiftsMsg>> giftsMsgs_;
  bool onGiveHelp_ = false;
  std::int64_t startTime_ = 0;
  RoutineQueue uiActions_;
};

}  // namespace ladle::clubs
