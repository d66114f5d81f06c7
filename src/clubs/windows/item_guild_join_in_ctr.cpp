/*
 * Fills one row of the club list and sends its join request. The row keeps its own copy of the
 * club, because the button's listener reads the id only when it is pressed.
 */
#include "clubs/windows/item_guild_join_in_ctr.h"

#include "clubs/guild_mgr.h"
#include "core/settings/game_setting.h"
#include "shell/texts/text.h"

namespace ladle::clubs {

void ItemGuildJoinInCtr::Bind() {
  OnClick("btJoinIn", [this] {
    if (const auto mgr = GuildMgr::Instance()) mgr->JoinGuild(guild_.id(), [](JoinAnswer) {});
  });
}

void ItemGuildJoinInCtr::SetData(int index, const club_client::wire::GuildInfo& guild) {
  guild_ = guild;
  SetText("tIndex", std::to_string(index));
  SetText("tName", guild.name());
  SetText("tInfo",
          shell::Text("k_clubRowInfo", guild.count(), core::Settings().clubMemberLimit, guild.level()));
}

}  // namespace ladle::clubs
