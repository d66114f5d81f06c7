// The levels of a club and what they bring.
#pragma once

#include <vector>

#include "core/tables/keyed_rows.h"
#include "core/tables/rows/progression_rows.h"

namespace ladle::core {

struct GuildLevel {
  int lv = 1;   // counted from 1
  int exp = 0;  // within that level
  float progress = 0;
  int needExp = 0;

  bool operator==(const GuildLevel&) const = default;
};

class DataGuild {
 public:
  DataGuild();

  const std::vector<GameDatas::Guild>& guilds() const { return guilds_.All(); }
  int GetGuildLvMax() const { return guilds_.Count(); }
  // A level beyond the table reads the nearest row.
  const GameDatas::Guild& GetGuild(int lv) const;
  // Where a club's total exp puts it. A level that needs no exp is the last, and counts as full.
  GuildLevel GetGuildLv(int exp) const;
  // The profit multiplier of a club of that level.
  float GetAllProfit(int clubLv) const;

 private:
  KeyedRows<GameDatas::Guild> guilds_;
  std::vector<float> profits_;  // by club level, as every sale asks
};

}  // namespace ladle::core
