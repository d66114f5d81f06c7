/*
 * Adds help to a stored request and writes the changed request back.
 */
#include "club_client/chat/chat_store.h"

namespace ladle::club_client {

std::optional<CountedHelp> CountHelp(MessageDao& dao, const std::string& mid, const std::string& userId,
                                     int count) {
  const auto request = std::dynamic_pointer_cast<DVHelpMessage>(dao.GetMessage(mid, userId));
  // An id that is unknown, or that names another kind of message, ends here with nothing written.
  if (!request || request->fid.empty()) return std::nullopt;
  const int counted = request->Receive(count);
  dao.UpdateMessage(*request, userId);
  return CountedHelp{request, counted};
}

}  // namespace ladle::club_client
