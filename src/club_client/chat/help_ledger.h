// Counts each help response once. One that is heard or given live is added to its stored request, while one
// that is fetched is stored as a row of its own, and a sync can overlap the socket and bring the same one.
// It is used inside the database's work only.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "club_client/records/dv_message.h"
#include "club_client/store/message_dao.h"

namespace ladle::club_client {

class HelpLedger {
 public:
  // Gives how much of the help was still wanted, or nothing if the request is not stored.
  std::optional<int> Count(MessageDao& dao, const std::string& responseId, const HelpResponse& response,
                           const std::string& userId);

  MessageList WithoutCounted(MessageList fetched) const;

 private:
  std::set<std::string> counted_;
};

}  // namespace ladle::club_client
