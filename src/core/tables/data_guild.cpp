#include "core/tables/data_guild.h"

#include "core/tables/table_loader.h"

namespace ladle::core {

using GameDatas::Guild;

DataGuild::DataGuild() : guilds_(LoadDatas<Guild>(), &Guild::lv) {}

const Guild& DataGuild::GetGuild(int lv) const { return Required(guilds_.FindClamped(lv)); }

GuildLevel DataGuild::GetGuildLv(int exp) const {
  int lv = 0;
  int need = GetGuild(lv).needExp;
  while (need > 0 && exp >= need) {
    exp -= need;
    need = GetGuild(++lv).needExp;
  }
  const float progress = need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1;
  return {.lv = lv + 1, .exp = exp, .progress = progress, .needExp = need};
}

float DataGuild::GetAllProfit(int clubLv) const {
  double profit = 1;
  for (const Guild& row : guilds()) {
    if (row.rewardType == RewardType::ProfitMultiplier && row.lv < clubLv) profit = row.rewardValue;
  }
  return static_cast<float>(profit);
}

}  // namespace ladle::core
