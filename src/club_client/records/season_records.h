// What the service tells of a season.
#pragma once

#include <cstdint>
#include <string>

namespace ladle::club_client {

struct SeasonFlagInfo {
  std::string ToString() const;

  std::uint32_t flag = 0;
  // Seconds since 1970.
  std::uint64_t endTime = 0;
  std::uint64_t startTime = 0;
};

struct SeasonGuildInfo {
  std::string ToString() const;

  // The total of the club's members.
  std::uint64_t contribute = 0;
  std::string guildExtents;
};

}  // namespace ladle::club_client
