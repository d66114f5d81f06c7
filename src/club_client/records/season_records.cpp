/*
 * Formats season records as readable text, giving each time both as its raw number and as a date.
 */
#include "club_client/records/season_records.h"

#include <fmt/core.h>

#include "base/date_time.h"

namespace ladle::club_client {
namespace {

std::string UtcDate(std::uint64_t seconds) {
  // FromUnixSeconds is handed a signed number, hence the cast. For example, 86400 gives 1970-01-02
  // 00:00:00.
  return base::DateTime::FromUnixSeconds(static_cast<std::int64_t>(seconds)).ToString("yyyy-MM-dd HH:mm:ss");
}

}  // namespace

std::string SeasonFlagInfo::ToString() const {
  return fmt::format("SeasonFlagInfo{{flag='{}', start_time='{}' 日期：{}, end_time={} 日期：{}}}", flag,
                     startTime, UtcDate(startTime), endTime, UtcDate(endTime));
}

std::string SeasonGuildInfo::ToString() const {
  return fmt::format("SeasonGuildInfo{{contribute='{}', guild_extents={}}}", contribute, guildExtents);
}

}  // namespace ladle::club_client
