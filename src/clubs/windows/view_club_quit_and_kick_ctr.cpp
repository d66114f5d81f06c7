#include "clubs/windows/view_club_quit_and_kick_ctr.h"

#include "clubs/guild_mgr.h"
#include "shell/texts/text.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::clubs {

void ViewClubQuitAndKickCtr::Bind() {
  OnClick("btCancel", &ViewClubQuitAndKickCtr::CloseWindow);
  // The window's redraw on leaving closes this.
  OnClick("btQuit", [] {
    if (const auto mgr = GuildMgr::Instance()) mgr->QuitGuild();
  });
}

void ViewClubQuitAndKickCtr::ShowWindowQuit() {
  const auto mgr = GuildMgr::Instance();
  if (!mgr || !mgr->Agent() || !mgr->Agent()->GetMyGuild()) return;
  const club_client::wire::GuildInfo& club = *mgr->Agent()->GetMyGuild();
  SetText("tClubId", shell::Text("k_clubId", club.id()));
  SetShown("viewPrivate", club.type() == static_cast<std::uint32_t>(club_client::GuildJoinModle::Private));
  GetNode().Get<shell::PanelAnimCtr>()->ShowWindow(true);
}

void ViewClubQuitAndKickCtr::CloseWindow() { GetNode().Get<shell::PanelAnimCtr>()->CloseWindow(); }

}  // namespace ladle::clubs
