/*
 * One window asks both questions: Open shows either the quit half or the kick half, and the
 * matching button sends the request through GuildMgr. ShowWindowKick has to store the member
 * first, since the handler of btKick reads the stored id and name.
 */
#include "clubs/windows/view_club_quit_and_kick_ctr.h"

#include <utility>

#include "clubs/guild_mgr.h"
#include "shell/texts/text.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::clubs {

void ViewClubQuitAndKickCtr::Bind() {
  OnClick("btCancel", &ViewClubQuitAndKickCtr::CloseWindow);
  OnClick("btCancelKick", &ViewClubQuitAndKickCtr::CloseWindow);
  // The window's redraw on leaving closes this.
  OnClick("btQuit", [] {
    if (const auto mgr = GuildMgr::Instance()) mgr->QuitGuild();
  });
  OnClick("btKick", [this] {
    const auto mgr = GuildMgr::Instance();
    if (!mgr) return;
    // The window closes from the callback, not on the click itself. The handle covers the case
    // where this view is gone by then.
    mgr->KickMember(tempUserId_, tempPlayerName_, [self = engine::Handle<ViewClubQuitAndKickCtr>(this)] {
      if (self) self->CloseWindow();
    });
  });
}

void ViewClubQuitAndKickCtr::ShowWindowQuit() { Open(true); }

void ViewClubQuitAndKickCtr::ShowWindowKick(std::string userId, std::string pName) {
  tempUserId_ = std::move(userId);
  tempPlayerName_ = std::move(pName);
  // The stored name is read here because pName has already been moved from.
  SetText("tKickInfo", shell::Text("k_kickMemberInfo", tempPlayerName_));
  Open(false);
}

void ViewClubQuitAndKickCtr::Open(bool isQuit) {
  SetShown("viewQuit", isQuit);
  SetShown("viewKick", !isQuit);
  GetNode().Get<shell::PanelAnimCtr>()->ShowWindow(true);
}

void ViewClubQuitAndKickCtr::CloseWindow() { GetNode().Get<shell::PanelAnimCtr>()->CloseWindow(); }

}  // namespace ladle::clubs
