/*
 * Switches between the club view and the join or sign-in panels by the player's state, and opens
 * the smaller views on request. Change notices pick how much is redone: a full refresh, a mere
 * switch of panels, or closing the window. The public Show methods let a panel open another one
 * through this window, without knowing where it sits.
 */
#include "clubs/windows/guild_window.h"

#include "clubs/guild_mgr.h"
#include "clubs/windows/view_club_ctr.h"
#include "clubs/windows/view_club_info_ctr.h"
#include "clubs/windows/view_club_quit_and_kick_ctr.h"
#include "clubs/windows/view_club_settings_ctr.h"
#include "clubs/windows/view_create_guild_ctr.h"
#include "clubs/windows/view_join_guild_list_ctr.h"
#include "clubs/windows/view_member_info_ctr.h"
#include "core/native/native_bridge.h"
#include "core/requests/progression_requests.h"
#include "core/requests/store_requests.h"

namespace ladle::clubs {
namespace {

// False while there is no manager, so the window then falls back to the join or sign-in panel.
bool IsMember() { return GuildMgr::Instance() && GuildMgr::Instance()->IsJoinGuild(); }

}  // namespace

void GuildWindow::Initialized() {
  OnClick("btLogin", &GuildWindow::Click_Login);
  OnClick("btJoinClub", [this] { Find<ViewJoinGuildListCtr>("viewJoinClub").ShowWindow(); });
  OnClick("btCreateClub", [this] { Find<ViewCreateGuildCtr>("viewCreateClub").ShowWindow(); });
  OnClick("btClubSettings", [this] { Find<ViewClubSettingsCtr>("viewClubSettingsCtr").ShowWindow(); });
  OnClick("btShowShop", [] { Click_Show_Shop(core::ShopEntrance::Equip); });
}

void GuildWindow::ShowClubInfo() { Find<ViewClubInfoCtr>("viewClubInfoCtr").ShowWindow(); }

void GuildWindow::ShowMemberInfo(const MyPlayerInfo& member) {
  Find<ViewMemberInfoCtr>("viewMemberInfo").ShowWindow(member);
}

void GuildWindow::ShowQuit() { Find<ViewClubQuitAndKickCtr>("viewClubQuitAndKickCtr").ShowWindowQuit(); }

// Leaving and removing share one view; the method called on it tells it which of the two to ask
// about.
void GuildWindow::ShowKick(const std::string& userId, const std::string& name) {
  Find<ViewClubQuitAndKickCtr>("viewClubQuitAndKickCtr").ShowWindowKick(userId, name);
}

void GuildWindow::OnShowSetData(const Request& /*request*/) {
  if (const auto mgr = GuildMgr::Instance()) mgr->InitGuild();
  // Either view may still be up from an earlier opening.
  SetShown("viewJoinClub", false);
  SetShown("viewCreateClub", false);
}

void GuildWindow::RefreshHud() {
  SetShown("viewJoinAndLogin", false);
  SetShown("viewClub", false);
  if (IsMember()) {
    // ShowWindow returns to the members tab and loads the members again, so this does more than
    // make the view visible.
    Find<ViewClubCtr>("viewClub").ShowWindow();
    return;
  }
  ShowJoinOrLogin();
}

void GuildWindow::ShowJoinOrLogin() {
  SetShown("viewJoinAndLogin", true);
  const bool signedIn = core::NativeBridge::IsLogin();
  SetShown("viewJoin", signedIn);
  SetShown("viewLogin", !signedIn);
}

// Unlike RefreshHud, this shows viewClub without calling its ShowWindow, so the open tab and the
// member rows stay as they are.
void GuildWindow::UpdateViewState() {
  if (IsMember()) {
    SetShown("viewJoinAndLogin", false);
    SetShown("viewClub", true);
  } else {
    SetShown("viewClub", false);
    ShowJoinOrLogin();
  }
}

// Club notices come on the main thread; they redraw the window even while it is closed.
void GuildWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  using enum core::ChangeNotifys;
  switch (kind) {
    case UpdateGuildState:
    case QuitGuildSucc:
      // Both views act on the club as it was before the notice, so they close before the window is
      // drawn for the new state.
      Find<ViewClubQuitAndKickCtr>("viewClubQuitAndKickCtr").CloseWindow();
      Find<ViewClubInfoCtr>("viewClubInfoCtr").CloseWindow();
      RefreshHud();
      break;
    case JoinGuildSucc:
      RefreshHud();
      Find<ViewJoinGuildListCtr>("viewJoinClub").CloseWindow();
      break;
    case CreateGuildSucc:
      RefreshHud();
      Find<ViewCreateGuildCtr>("viewCreateClub").CloseWindow();
      break;
    case SeasonEnd:
    case KickOutGuild:
      // The whole window goes here, not just a panel; the next opening starts again from
      // InitGuild.
      CloseWindow();
      break;
    case UpdateGuildPlayerInfo:
      UpdateViewState();
      break;
    default:
      break;
  }
}

void GuildWindow::Click_Show_Shop(core::ShopEntrance entrance) { core::Open(core::ShopRequest{entrance}); }

void GuildWindow::Click_Login() {
  CloseWindow();
  core::Open(core::SettingRequest{.asLogin = true});
}

void GuildErrorWindow::CloseWindow() {
  BaseWindow::CloseWindow();
  // The club window may have been closed while the failed request was still under way, so it is
  // closed only if it is showing.
  if (shell::IsShowed<core::GuildRequest>()) shell::Close<core::GuildRequest>();
}

}  // namespace ladle::clubs
