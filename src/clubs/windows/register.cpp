/*
 * Ties each club view to a template name and each club window to a window name. The names are
 * plain strings, so renaming a class does not change the name it is registered under. It has to
 * run before the first of them is opened or instantiated.
 */
#include "clubs/windows/register.h"

#include "clubs/windows/guild_be_kick_window.h"
#include "clubs/windows/guild_rewards_window.h"
#include "clubs/windows/guild_window.h"
#include "clubs/windows/item_guild_join_in_ctr.h"
#include "clubs/windows/view_club_ctr.h"
#include "clubs/windows/view_club_info_ctr.h"
#include "clubs/windows/view_club_quit_and_kick_ctr.h"
#include "clubs/windows/view_club_settings_ctr.h"
#include "clubs/windows/view_create_guild_ctr.h"
#include "clubs/windows/view_join_guild_list_ctr.h"
#include "clubs/windows/view_member_info_ctr.h"
#include "clubs/windows/view_salvage_ctr.h"
#include "engine/templates/templates.h"
#include "shell/windows/window_registry.h"

namespace ladle::clubs {

void RegisterClubWindows() {
  engine::TemplateLibrary& templates = engine::Templates();
  templates.Register<ItemGuildJoinInCtr>("ItemGuildJoinInCtr");
  templates.Register<ViewClubCtr>("ViewClubCtr");
  templates.Register<ViewClubInfoCtr>("ViewClubInfoCtr");
  templates.Register<ViewClubQuitAndKickCtr>("ViewClubQuitAndKickCtr");
  templates.Register<ViewMemberInfoCtr>("ViewMemberInfoCtr");
  templates.Register<ViewClubSettingsCtr>("ViewClubSettingsCtr");
  templates.Register<ViewCreateGuildCtr>("ViewCreateGuildCtr");
  templates.Register<ViewJoinGuildListCtr>("ViewJoinGuildListCtr");
  templates.Register<ViewSalvageCtr>("ViewSalvageCtr");
  shell::RegisterWindow<GuildWindow>("GuildWindow");
  shell::RegisterWindow<GuildErrorWindow>("GuildErrorWindow");
  shell::RegisterWindow<GuildRewardsWindow>("GuildRewardsWindow");
  // This window also gets a function that makes a request to show: three rewards, each a type and
  // a value, at club level 7. Three is fewer than 4, so the window takes its lower height, fills
  // slots 1 to 3 and hides 4 to 13.
  shell::RegisterWindow<GuildBeKickWindow>("GuildBeKickWindow", [] {
    return core::GuildBeKickRequest{.rewards = {{11, 50}, {12, 1}, {15, 80}}, .clubLv = 7};
  });
  shell::RegisterWindow<GuildLockWindow>("GuildLockWindow");
  shell::RegisterWindow<GuildNetErrorWindow>("GuildNetErrorWindow");
}

}  // namespace ladle::clubs
