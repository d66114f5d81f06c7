// Where the club service is. Without an address the game plays without clubs.
#pragma once

#include <string>

namespace ladle::clubs {

inline constexpr int kDefaultChatPort = 51419;

struct ClubSettings {
  // The scheme and host, with no slash at the end: "http://127.0.0.1:51418".
  std::string baseUrl;
  int chatPort = kDefaultChatPort;
  // The folder of the client's chat store and cache.
  std::string dataPath;
};

// Called before the first scene loads.
void UseClubService(ClubSettings settings);
const ClubSettings& ClubService();

// The host of the address, which also serves the chat.
std::string ChatHost(const std::string& baseUrl);

}  // namespace ladle::clubs
