/*
 * Edits a local copy of the club's settings and sends it on confirming. ShowWindow fills the
 * switch and the level field from the held club, so a change that was not confirmed is dropped at
 * the next opening. The switch only flips isPrivateClub_ and its texts; Click_Confirm is what
 * hands both values to GuildMgr.
 */
#include "clubs/windows/view_club_settings_ctr.h"

#include "base/text.h"
#include "clubs/guild_mgr.h"
#include "clubs/windows/min_level_field.h"
#include "core/requests/tip_requests.h"
#include "engine/ui/text_field.h"
#include "progression/settings/switch_block.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/texts/text.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::clubs {

void ViewClubSettingsCtr::Bind() {
  OnClick("swPrivate", &ViewClubSettingsCtr::Click_PrivateSwitch);
  OnClick("btComfirm", &ViewClubSettingsCtr::Click_Confirm);
  OnClick("btClose", &ViewClubSettingsCtr::CloseWindow);
  auto& level = Find<engine::TextField>("ifClubMinLv");
  Keep(level.onEndEdit.Connect([&level](const std::string& text) { level.SetText(FilterMinLevel(text)); }));
}

void ViewClubSettingsCtr::ShowWindow() {
  const auto mgr = GuildMgr::Instance();
  if (!mgr || !mgr->Agent() || !mgr->Agent()->GetMyGuild()) return;
  const club_client::wire::GuildInfo& club = *mgr->Agent()->GetMyGuild();
  isPrivateClub_ = club.type() == static_cast<std::uint32_t>(club_client::GuildJoinModle::Private);
  ShowPrivacy();
  Find<progression::SwitchBlock>("swPrivate").InitSwitchState(isPrivateClub_);
  // The club's record holds the level one higher than the field shows, and Click_Confirm adds the
  // one back. A record of 6 shows 5 and is sent as 6 again; a record of 0 shows 0 rather than
  // going below it.
  Find<engine::TextField>("ifClubMinLv").SetText(std::to_string(club.level() > 0 ? club.level() - 1 : 0));
  GetNode().Get<shell::PanelAnimCtr>()->ShowWindow(true);
}

void ViewClubSettingsCtr::CloseWindow() { GetNode().Get<shell::PanelAnimCtr>()->CloseWindow(); }

void ViewClubSettingsCtr::ShowPrivacy() const {
  SetShown("tOpenInfo", !isPrivateClub_);
  SetShown("tPrivateInfo", isPrivateClub_);
}

void ViewClubSettingsCtr::Click_PrivateSwitch() {
  isPrivateClub_ = !isPrivateClub_;
  ShowPrivacy();
  Find<progression::SwitchBlock>("swPrivate").SetSwitchState(isPrivateClub_);
}

void ViewClubSettingsCtr::Click_Confirm() {
  const std::string typed = Find<engine::TextField>("ifClubMinLv").Text();
  if (typed.empty()) {
    shell::TipsMgr::CreateTips(shell::Text("k_ifCantEmp"));
    return;
  }
  const auto mgr = GuildMgr::Instance();
  if (!mgr) return;
  // The text is filtered again here, so the value sent doesn't depend on the field's end-of-edit
  // handler having run. Text that still gives no number counts as 0 and is sent as 1.
  mgr->UpdateClubInfo(base::TryParseInt(FilterMinLevel(typed)).value_or(0) + 1, isPrivateClub_, [](bool ok) {
    core::Open(core::TipWindowRequest{.text = shell::Text(ok ? "k_settingsSucc" : "k_settingsFail")});
  });
}

}  // namespace ladle::clubs
