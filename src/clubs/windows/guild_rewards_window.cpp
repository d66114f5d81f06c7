/*
 * Builds a row for each level once, then on each refresh sets its text, tick and shade from the
 * player's club. The refresh works out a row's level from its place in the scroll content, so the
 * order and the first level must stay the same in both methods.
 */
#include "clubs/windows/guild_rewards_window.h"

#include "clubs/club_rewards.h"
#include "clubs/guild_mgr.h"
#include "core/data/data_mgr.h"
#include "core/tables/data_guild.h"
#include "engine/draw/label.h"
#include "engine/templates/templates.h"
#include "engine/ui/scroll_view.h"
#include "inventory/rewards/reward_base.h"
#include "shell/texts/text.h"

namespace ladle::clubs {

// Level 1 brings nothing, so the rows begin at 2.
void GuildRewardsWindow::Initialized() {
  engine::Node& content = Find<engine::ScrollView>("scrollRect").Content();
  for (int lv = 2; lv <= core::DataMgr::clubLvMax(); ++lv) {
    engine::Node& row = engine::Instantiate("ItemGuildRewardsCtr", content);
    row.SetName(fmt::format("itemGuildRewards_{}", lv));
    const core::RewardSlot slot = ClubRewardOf(lv);
    row.Find("itemGuildRewards").Get<inventory::RewardBase>()->SetData(slot.type, slot.value);
  }
}

void GuildRewardsWindow::RefreshHud() {
  const auto mgr = GuildMgr::Instance();
  // Without a manager the rows keep what they last showed.
  if (!mgr) return;
  const MyClubInfo& club = mgr->myClubInfo;
  const int start = club.GetStartClubLv();
  const auto& rows = Find<engine::ScrollView>("scrollRect").Content().Children();
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const int lv = static_cast<int>(index) + 2;
    const auto& row = rows[index];
    row->Find<engine::Label>("tLv").SetText(shell::Text("k_Level", lv));
    // A profit multiplier needs no claim to be ticked, just a club that has reached its level. At
    // club level 5, the row of level 5 gives 4 < 5 and is ticked; that of level 6 gives 5 < 5 and
    // is not.
    const bool isProfit = ClubRewardOf(lv).type == core::RewardType::ProfitMultiplier;
    row->Find("iGetRewards").SetActive(club.IsClaimed(lv) || (isProfit && lv - 1 < club.clubLv));
    row->Find("iMask").SetActive(lv <= start);
  }
}

}  // namespace ladle::clubs
