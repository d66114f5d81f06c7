// The statements of the local chat store. They block, so they run inside DatabaseManager's work, and throw
// when the database fails. Rows belong to a local user; one that cannot be read counts as absent.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "club_client/common/log_utils.h"
#include "club_client/records/dv_message.h"

namespace SQLite {
class Statement;
}  // namespace SQLite

namespace ladle::club_client {

class Statements;

// How far back help requests count: `min` minutes before `end`, which is in milliseconds since 1970.
struct HelpWindow {
  std::int64_t min = 0;
  std::int64_t end = 0;

  bool Holds(std::int64_t time) const;
};

class MessageDao {
 public:
  using Ids = std::vector<std::string>;

  MessageDao(Statements& sql, const LogUtils& log) : sql_(sql), log_(log) {}

  void CreateTable();

  // Inserts the message, or updates the one that has its id.
  void SaveMessage(const DVMessage& msg, const std::string& userid, const std::string& guildid);
  // Inserts the messages that are new, and leaves the others as they are stored.
  void SaveMessage(const MessageList& msgList, const std::string& userid, const std::string& guildid);
  // Writes the time, the state and the content.
  void UpdateMessage(const DVMessage& message, const std::string& userid);
  // Adds a response that was heard or given live to its request, where a fetched one is a row of its own.
  // Either way it counts once. Gives how much of it was still wanted, or nothing if the request is not
  // stored.
  std::optional<int> CountHelp(const std::string& responseId, const HelpResponse& response,
                               const std::string& userid);

  MessagePtr GetMessage(const std::string& mid, const std::string& userid);
  // Those of the ids that are stored.
  Ids GetMessageMid(const Ids& midList, const std::string& userid);

  // Each sender's latest help request.
  MessageList GetHelpMessageOnlyFid(const std::string& userid, const std::string& guildid);
  // What the chat shows, earliest first: texts, emotes, and the open requests with the help that they got.
  MessageList GetHelpMessageOnlyFidAndHelpRep(const std::string& userid, const std::string& guildid,
                                              HelpWindow window);
  // The help rows worth keeping: the responses to open requests, then those requests.
  Ids GetHelpMessageMidList(const std::string& userid, const std::string& guildid, HelpWindow window);

  // Deletes the help requests that these players made in a club.
  void DelAllQuitGuildRequestHelpMsg(const Ids& useridList, const std::string& guildId);
  // Deletes the user's help requests and responses, in every club, but for those listed.
  void DelRspHelpMsg(const Ids& midList, const std::string& userid);

 private:
  struct OpenHelp {
    MessageList requests;
    Ids responseIds;
  };

  OpenHelp FindOpenHelp(const std::string& userid, const std::string& guildid, HelpWindow window);
  bool WasCounted(const std::string& responseId, const std::string& userid);
  std::string InsertedContent(const DVMessage& msg) const;
  void Update(const DVMessage& msg, const std::string& content, const std::string& userid);
  void Insert(const DVMessage& msg, const std::string& userid, const std::string& guildid);
  MessageList Read(SQLite::Statement& query) const;
  MessagePtr ParseMessage(SQLite::Statement& row) const;

  Statements& sql_;
  const LogUtils& log_;
};

}  // namespace ladle::club_client
