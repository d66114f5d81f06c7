/*
 * Adds live help responses to their stored requests and remembers their ids, by which the same
 * responses are left out of a fetched list.
 */
#include "club_client/chat/help_ledger.h"

#include <memory>
#include <vector>

namespace ladle::club_client {

std::optional<int> HelpLedger::Count(MessageDao& dao, const std::string& responseId,
                                     const HelpResponse& response, const std::string& userId) {
  const auto request = std::dynamic_pointer_cast<DVHelpMessage>(dao.GetMessage(response.messageId, userId));
  if (!request || request->fid.empty()) return std::nullopt;
  // A row with this id came from a fetch, so 0 is given and the request stays as it was.
  if (dao.GetMessage(responseId, userId)) return 0;
  const int counted = request->Receive(response.count);
  dao.UpdateMessage(*request, userId);
  counted_.insert(responseId);
  return counted;
}

MessageList HelpLedger::WithoutCounted(MessageList fetched) const {
  std::erase_if(fetched, [this](const MessagePtr& msg) { return counted_.contains(msg->messageid); });
  return fetched;
}

}  // namespace ladle::club_client
