// The messages that wait at the service until they are handled. Times are milliseconds since 1970.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ladle::club_client {

// An application to join my club. Those of one player are equal.
struct Apply2JoinMsg {
  std::string messageId;
  std::string userId;
  // The whole content of the application: JSON that holds the name.
  std::string userName;
  std::int64_t ctime = 0;

  bool operator==(const Apply2JoinMsg& other) const { return userId == other.userId; }
};

// An invitation to join a club. Those of one club are equal.
struct Invitation2JoinMsg {
  std::string messageId;
  std::string guildId;
  std::string guildName;
  std::int64_t ctime = 0;

  bool operator==(const Invitation2JoinMsg& other) const { return guildId == other.guildId; }
};

// Help that was given to me.
struct GiftsMsg {
  // Gives false if it could not read every field; those before the fault are kept.
  bool ParseJSONContent(std::string_view content);

  std::string id;
  // Who helped.
  std::string fuid;
  std::string funame;
  int type = 0;
  int count = 0;
  std::int64_t ctime = 0;
  std::string extentInfo;
  bool hasCollected = false;
};

}  // namespace ladle::club_client
