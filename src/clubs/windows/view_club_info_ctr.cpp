/*
 * Shows the held club's id, copies it to the clipboard, and passes leaving on to GuildWindow. The
 * club is looked up afresh through HeldClub for a showing and again for a copy, so nothing is kept
 * in between.
 */
#include "clubs/windows/view_club_info_ctr.h"

#include "clubs/guild_mgr.h"
#include "clubs/windows/guild_window.h"
#include "engine/input/input.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/texts/text.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::clubs {
namespace {

// Null when the manager, its agent or the club is absent. The pointer is borrowed: callers test
// it, use it at once and don't keep it.
const club_client::wire::GuildInfo* HeldClub() {
  const auto mgr = GuildMgr::Instance();
  return mgr && mgr->Agent() && mgr->Agent()->GetMyGuild() ? &*mgr->Agent()->GetMyGuild() : nullptr;
}

}  // namespace

void ViewClubInfoCtr::Bind() {
  OnClick("btClose", &ViewClubInfoCtr::CloseWindow);
  OnClick("btCopyID", [] {
    if (const auto* club = HeldClub()) {
      engine::Input().GetTextEntry().SetClipboard(club->id());
      shell::TipsMgr::CreateTips(shell::Text("k_copySucc"));
    }
  });
  OnClick("btLeave", [] {
    if (const auto window = GuildWindow::Instance()) window->ShowQuit();
  });
}

void ViewClubInfoCtr::ShowWindow() {
  const auto* club = HeldClub();
  if (!club) return;
  SetText("tClubId", shell::Text("k_clubId", club->id()));
  SetShown("viewPrivate", club->type() == static_cast<std::uint32_t>(club_client::GuildJoinModle::Private));
  GetNode().Get<shell::PanelAnimCtr>()->ShowWindow(true);
}

void ViewClubInfoCtr::CloseWindow() { GetNode().Get<shell::PanelAnimCtr>()->CloseWindow(); }

}  // namespace ladle::clubs
