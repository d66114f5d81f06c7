/*
 * Loads the club levels and spreads their profit rewards over a list indexed by club level, so a
 * sale needs one clamped read.
 */
#include "core/tables/data_guild.h"

#include <algorithm>

#include "core/tables/table_loader.h"

namespace ladle::core {

using GameDatas::Guild;

DataGuild::DataGuild() : guilds_(LoadDatas<Guild>(), &Guild::lv) {
  int lastLv = 0;
  for (const Guild& row : guilds()) lastLv = std::max(lastLv, row.lv);
  profits_.assign(lastLv + 2, 1);
  for (const Guild& row : guilds()) {
    if (row.rewardType != RewardType::ProfitMultiplier) continue;
    // Row 0 pays from club level 1, hence the shift. Later rows overwrite earlier ones, so profit
    // rows must come in rising level order.
    std::fill(profits_.begin() + std::max(row.lv + 1, 0), profits_.end(),
              static_cast<float>(row.rewardValue));
  }
}

const Guild& DataGuild::GetGuild(int lv) const { return Required(guilds_.FindClamped(lv)); }

GuildLevel DataGuild::GetGuildLv(int exp) const {
  int lv = 0;
  int need = GetGuild(lv).needExp;
  // With needs of 100 and 200, 150 exp gives lv 2, exp 50 and progress 0.25.
  while (need > 0 && exp >= need) {
    exp -= need;
    need = GetGuild(++lv).needExp;
  }
  const float progress = need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1;
  return {.lv = lv + 1, .exp = exp, .progress = progress, .needExp = need};
}

float DataGuild::GetAllProfit(int clubLv) const {
  return profits_[std::clamp(clubLv, 0, static_cast<int>(profits_.size()) - 1)];
}

}  // namespace ladle::core
