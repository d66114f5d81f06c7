// A developer's scene that drives the club client without the game: sign in, then one button for each
// operation, each result shown as a line and written to the client's log. The game never opens it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "club_client/records/offline_records.h"
#include "clubs/routine_queue.h"
#include "shell/windows/view.h"

namespace ladle::clubs {

class GuildDemo : public shell::View {
 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

 private:
  void Button(const char* operation, void (GuildDemo::*handler)());
  std::string Field(std::string_view name) const;
  void Clear(std::string_view name) const;
  // The key field, or the prompt shown at once and none.
  std::optional<std::string> Key(bool isGuild, bool clear = true);
  // A failure line from the client's answer.
  void Report(const club_client::Result& result, const std::string& success, const std::string& failure);
  void toast(const std::string& msg);
  void toastUser(const std::string& msg);
  void setUserInfoUI();
  club_client::GuildSettings Settings() const;
  int Page() const;
  int Count() const;

  void InitSDK();
  void startGuildInit();
  void createGuild();
  void updateGuildInfo();
  void dismissGuild();
  void getRecommandGuild();
  void getRankingSorce();
  void getRecommandUser();
  void searchGuild();
  void searchUser();
  void getMembersInGuild();
  void transferGuild();
  void applyToJoinGuild2();
  void inviteUser();
  void quitGuild();
  void kickoutFromGuild();
  void SendOfflineSystemMsg();
  void getGuildInfo();
  void getInvitation2JoinGuildList();
  void handleInvitation2JoinMsgAccept();
  void handleInvitation2JoinMsgReject();
  void setManager();
  void unsetManager();
  void updateUserInfo();
  void getApplication();
  void agreeApplication();
  void disagreeApplication();
  void enterIM();
  void SyncSeasonFlag();
  void showMyGuild();

  std::string userid_;
  std::string username_;
  std::optional<club_client::Invitation2JoinMsg> lastMessage_;
  std::optional<club_client::Apply2JoinMsg> lastApplyMessage_;
  RoutineQueue uiActions_;
};

}  // namespace ladle::clubs
