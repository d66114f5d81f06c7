// The club window: the sign-in panel, the way into a club, or the club itself, by the player's state. Its
// panels are the views beside this file.
#pragma once

#include <string>

#include "clubs/my_club_info.h"
#include "core/requests/club_requests.h"
#include "core/requests/store_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::clubs {

class GuildWindow : public shell::BaseWindow<GuildWindow, core::GuildRequest> {
 public:
  // The club's id, and leaving it.
  void ShowClubInfo();
  void ShowMemberInfo(const MyPlayerInfo& member);
  void ShowQuit();
  void ShowKick(const std::string& userId, const std::string& name);

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void RefreshHud() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;

 private:
  // After the player's club was read again: the views follow without reloading.
  void UpdateViewState();
  void ShowJoinOrLogin();
  void Click_Login();
  // The shop, where the items that the club takes come from.
  static void Click_Show_Shop(core::ShopEntrance entrance);
};

// Says that a club request failed. Closing it closes the club window too, whose next opening tries again.
class GuildErrorWindow : public shell::BaseWindow<GuildErrorWindow, core::GuildErrorRequest> {
 public:
  void CloseWindow() override;
};

// Says that clubs open in a later city.
class GuildLockWindow : public shell::BaseWindow<GuildLockWindow, core::GuildLockRequest> {};

// Says that the server cannot be reached, for clubs and for the timed events.
class GuildNetErrorWindow : public shell::BaseWindow<GuildNetErrorWindow, core::GuildNetErrorRequest> {};

}  // namespace ladle::clubs
