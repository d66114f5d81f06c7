/*
 * Keeps the club service's settings in one shared place and derives the chat's host from its
 * address.
 */
#include "clubs/club_settings.h"

#include <utility>

#include "engine/runtime/service.h"

namespace ladle::clubs {

void UseClubService(ClubSettings settings) { engine::Service<ClubSettings>() = std::move(settings); }

const ClubSettings& ClubService() { return engine::Service<ClubSettings>(); }

std::string ChatHost(const std::string& baseUrl) {
  std::string host = baseUrl;
  if (const auto scheme = host.find("://"); scheme != host.npos) host.erase(0, scheme + 3);
  host = host.substr(0, host.find('/'));
  // An address in brackets keeps its colons.
  if (host.starts_with('[')) return host.substr(1, host.find(']') - 1);
  return host.substr(0, host.find(':'));
}

}  // namespace ladle::clubs
