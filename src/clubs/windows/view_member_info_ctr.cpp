#include "clubs/windows/view_member_info_ctr.h"

#include "clubs/guild_mgr.h"
#include "clubs/windows/club_members.h"
#include "clubs/windows/guild_window.h"
#include "core/notify/change_notify.h"
#include "floor/actors/outfits.h"
#include "shell/texts/text.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::clubs {

void ViewMemberInfoCtr::Bind() {
  OnClick("btClose", &ViewMemberInfoCtr::CloseWindow);
  OnClick("btLeave", [] {
    if (const auto window = GuildWindow::Instance()) window->ShowQuit();
  });
  OnClick("btKick", [this] {
    if (const auto window = GuildWindow::Instance()) window->ShowKick(member_.userId, member_.userName);
  });
  Keep(core::ChangeNotify::Subscribe([this](core::ChangeNotifys kind) {
    if (kind == core::ChangeNotifys::KickMemberSucc || kind == core::ChangeNotifys::QuitGuildSucc)
      CloseWindow();
  }));
}

void ViewMemberInfoCtr::ShowWindow(const MyPlayerInfo& member) {
  member_ = member;
  const auto mgr = GuildMgr::Instance();
  const bool isSelf = mgr && mgr->Agent() && member.userId == mgr->Agent()->GetUserId();
  SetText("tHelperName", member.userName);
  Find<floor::HelperEquipCtr>("memberEquipCtr").SetSkin(AvatarOf(member.userName, member.extendInfo));
  SetText("tRole", shell::Text(RoleKey(member.role)));
  SetText("tCity", CityText(member.extendInfo));
  SetText("tContribute", fmt::format("{} xp", member.contribute));
  SetShown("btLeave", isSelf);
  SetShown("btKick", !isSelf && mgr && mgr->IsPresident());
  GetNode().Get<shell::PanelAnimCtr>()->ShowWindow(true);
}

void ViewMemberInfoCtr::CloseWindow() { GetNode().Get<shell::PanelAnimCtr>()->CloseWindow(); }

}  // namespace ladle::clubs
