/*
 * Maps chat messages to SQLite rows and back, and works out which help requests are still open.
 * Help reaches a request in two ways: CountHelp writes it into the request's row and notes the
 * response in CountedHelp, while a response with a row of its own is added in memory by
 * FindOpenHelp at each reading. CountHelp and the list form of SaveMessage check for the other way
 * first, so that the same help is not added twice. CreateTable has to run before the rest.
 */
#include "club_client/store/message_dao.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "base/base64.h"
#include "base/errors.h"
#include "club_client/records/record_factory.h"
#include "club_client/store/statements.h"

namespace ladle::club_client {
namespace {

// Existing files were made with the type "interger". SQLite reads it as an integer type.
constexpr const char* kCreateMessageTable =
    "CREATE TABLE IF NOT EXISTS Message (id INTEGER PRIMARY KEY AUTOINCREMENT, mid text, fid text, tid text, "
    "userid text, guildid text, content text, msgtype interger, msgstate interger, ctime interger)";
constexpr const char* kCreateHelpmsgTable =
    "CREATE TABLE IF NOT EXISTS MessageRspHelp (id INTEGER PRIMARY KEY AUTOINCREMENT, mid text, fid text, "
    "tid text, userid text, guildid text, content text, msgtype interger, msgstate interger, ctime interger, "
    "stime interger, helpstate interger)";
// Every message is looked up by its id on arrival.
constexpr const char* kCreateIdIndex = "CREATE INDEX IF NOT EXISTS MessageById ON Message (mid, userid)";
// The responses that were added to the row `request` of Message, since a later sync may bring them again.
constexpr const char* kCreateCountedHelpTable =
    "CREATE TABLE IF NOT EXISTS CountedHelp (response text, request integer, PRIMARY KEY (response, "
    "request))";

constexpr std::uint32_t kRequestType = Number(MessageType::SUPPORT_REQUEST);
constexpr std::uint32_t kResponseType = Number(MessageType::SUPPORT_RESPONSE);

// A help message is serialised anew, so that changes to its fields, such as the help just
// received, reach the row. Others keep the content that they carry.
std::string UpdatedContent(const DVMessage& msg) {
  const auto* help = dynamic_cast<const DVHelpMessage*>(&msg);
  return help ? help->ToJsonContent() : msg.content;
}

}  // namespace

// The edge belongs to the window: with min 5 and end 1,000,000 the reach is 300,000, so 700,000 is
// held and 699,999 is not. A time after the end gives a negative difference and is held as well.
bool HelpWindow::Holds(std::int64_t time) const {
  constexpr double kMinute = 60'000;
  // Exact for every real time, and safe from overflow for those that a server makes up.
  return static_cast<double>(end) - static_cast<double>(time) <= static_cast<double>(min) * kMinute;
}

void MessageDao::CreateTable() {
  sql_.Execute(kCreateMessageTable);
  // The index needs its table to exist, so it comes second.
  sql_.Execute(kCreateIdIndex);
  log_.D("创键消息表格成功");
  sql_.Execute(kCreateHelpmsgTable);
  sql_.Execute(kCreateCountedHelpTable);
  log_.D("创键已帮助表格成功");
}

void MessageDao::SaveMessage(const DVMessage& msg, const std::string& userid, const std::string& guildid) {
  const MessagePtr stored = GetMessage(msg.messageid, userid);
  if (stored) log_.D(" 当前查出有待save的数据：{}", stored->ToString());
  log_.D("{}", stored ? "当前查到了有待save的数据" : "当前未查到待save的数据");
  // Only a stored row with a fid is updated. In other cases the message becomes a new row.
  if (!stored || stored->fid.empty()) return Insert(msg, userid, guildid);
  log_.D("updatesaveMessage 更新数据:{}", stored->ToString());
  // The extra data of a received message is escaped already, and must not be escaped again.
  Update(msg, InsertedContent(msg), userid);
}

void MessageDao::SaveMessage(const MessageList& msgList, const std::string& userid,
                             const std::string& guildid) {
  Ids ids;
  for (const MessagePtr& msg : msgList) ids.push_back(msg->messageid);
  const Ids stored = GetMessageMid(ids, userid);
  log_.D("updateMsglist count:{} saveMsglist count:{}", stored.size(), ids.size() - stored.size());

  const std::set known(stored.begin(), stored.end());
  for (const MessagePtr& msg : msgList) {
    // A response that CountHelp took has no row of its own, so the id check alone would let it in,
    // and FindOpenHelp would then add its help a second time.
    if (!known.contains(msg->messageid) && !WasCounted(msg->messageid, userid)) Insert(*msg, userid, guildid);
  }
}

void MessageDao::UpdateMessage(const DVMessage& message, const std::string& userid) {
  log_.I("--[DAO] updateMessage ID = {}", message.ToString());
  Update(message, UpdatedContent(message), userid);
}

// Nothing is returned if the request is absent, is not a help message or has no fid. Zero means
// that this response was already stored or counted, and then nothing is written.
std::optional<int> MessageDao::CountHelp(const std::string& responseId, const HelpResponse& response,
                                         const std::string& userid) {
  const auto request = std::dynamic_pointer_cast<DVHelpMessage>(GetMessage(response.messageId, userid));
  if (!request || request->fid.empty()) return std::nullopt;
  if (GetMessage(responseId, userid) || WasCounted(responseId, userid)) return 0;
  const int counted = request->Receive(response.count);
  UpdateMessage(*request, userid);
  // The note holds the request's row id, not its message id, so it stands for that one row and
  // lapses when the row is deleted. The check above also keeps this insert from breaking the
  // table's primary key.
  sql_.Execute("INSERT INTO CountedHelp VALUES (?, ?)", responseId, request->dbid);
  return counted;
}

// Null stands both for no row and for a row that could not be parsed. Read steps to the end, so
// the shared statement is free for its next use.
MessagePtr MessageDao::GetMessage(const std::string& mid, const std::string& userid) {
  const MessageList rows =
      Read(sql_.Query("SELECT * FROM Message WHERE mid = ? AND userid = ?", mid, userid));
  return rows.empty() ? nullptr : rows.front();
}

MessageDao::Ids MessageDao::GetMessageMid(const Ids& midList, const std::string& userid) {
  Ids stored;
  for (const std::string& mid : midList) {
    // DISTINCT gives at most one row per id, even if several rows share it. The result is thus no
    // longer than midList, and the subtraction of sizes in SaveMessage cannot wrap below zero.
    auto& rows = sql_.Query("SELECT DISTINCT mid FROM Message WHERE mid = ? AND userid = ?", mid, userid);
    while (rows.executeStep()) stored.push_back(mid);
  }
  return stored;
}

// The pair of fid and ctime is matched, since a time alone could let in an older request. If A
// asked at 100 and 200 and B at 100, the times 200 and 100 would also admit A's first one. Two
// requests of one fid that tie for the latest time both come back.
MessageList MessageDao::GetHelpMessageOnlyFid(const std::string& userid, const std::string& guildid) {
  return Read(sql_.Query(
      "SELECT * FROM Message WHERE userid = ?1 AND guildid = ?2 AND msgtype = ?3 AND (fid, ctime) IN ("
      "SELECT fid, MAX(ctime) FROM Message WHERE userid = ?1 AND guildid = ?2 AND msgtype = ?3 GROUP BY fid)",
      userid, guildid, kRequestType));
}

MessageList MessageDao::GetHelpMessageOnlyFidAndHelpRep(const std::string& userid, const std::string& guildid,
                                                        HelpWindow window) {
  MessageList view = Read(sql_.Query(
      "SELECT * FROM Message WHERE userid = ? AND guildid = ? AND msgtype NOT IN (?, ?, ?, ?)", userid,
      guildid, kRequestType, kResponseType, Number(MessageType::SYSTEM), Number(MessageType::APPLY_GUILD)));
  // These objects carry the help that FindOpenHelp added in memory. Reading their rows again would
  // lose it.
  for (MessagePtr& request : FindOpenHelp(userid, guildid, window).requests)
    view.push_back(std::move(request));
  // The sort is stable, so at equal times the other messages stay ahead of the requests.
  std::ranges::stable_sort(view, {}, &DVMessage::ctime);
  return view;
}

// Response ids have to be kept along with their open requests: their help is not written into the
// request's row, so deleting them would lower what it has received.
MessageDao::Ids MessageDao::GetHelpMessageMidList(const std::string& userid, const std::string& guildid,
                                                  HelpWindow window) {
  auto [requests, ids] = FindOpenHelp(userid, guildid, window);
  for (const MessagePtr& request : requests) ids.push_back(request->messageid);
  return ids;
}

// There is no condition on userid, so the requests go from the rows of every local user. Notes in
// CountedHelp stay until DelRspHelpMsg sweeps them.
void MessageDao::DelAllQuitGuildRequestHelpMsg(const Ids& useridList, const std::string& guildId) {
  log_.D("用户不在公会 userid 数量：{} guildid:{} 开始删除此用户列表请求帮助消息", useridList.size(),
         guildId);
  for (const std::string& fid : useridList) {
    sql_.Execute("DELETE FROM Message WHERE guildid = ? AND msgtype = ? AND fid = ?", guildId, kRequestType,
                 fid);
  }
}

// An empty list keeps nothing, so all of the user's help rows go.
void MessageDao::DelRspHelpMsg(const Ids& midList, const std::string& userid) {
  const std::set kept(midList.begin(), midList.end());
  std::vector<std::int64_t> spent;
  auto& rows = sql_.Query("SELECT id, mid FROM Message WHERE userid = ? AND msgtype IN (?, ?)", userid,
                          kRequestType, kResponseType);
  // The row ids are gathered first and deleted after the query has ended, so that no row is
  // removed from under the running query.
  while (rows.executeStep()) {
    if (!kept.contains(rows.getColumn("mid").getString())) spent.push_back(rows.getColumn("id").getInt64());
  }
  for (const std::int64_t id : spent) sql_.Execute("DELETE FROM Message WHERE id = ?", id);
  // This comes after the deletions, so that the notes of requests just removed go too. It covers
  // the requests of all users.
  sql_.Execute("DELETE FROM CountedHelp WHERE request NOT IN (SELECT id FROM Message)");
}

// Works on the latest request of each fid, adds the stored responses to those within the window,
// and only then asks which are still open. The pointers in recent and answered refer to objects
// that latest owns, so latest has to outlive both.
MessageDao::OpenHelp MessageDao::FindOpenHelp(const std::string& userid, const std::string& guildid,
                                              HelpWindow window) {
  const MessageList latest = GetHelpMessageOnlyFid(userid, guildid);
  std::map<std::string, DVHelpMessage*> recent;
  for (const MessagePtr& request : latest) {
    if (window.Holds(request->ctime))
      recent.emplace(request->messageid, static_cast<DVHelpMessage*>(request.get()));
  }

  std::vector<std::pair<std::string, const DVHelpMessage*>> answered;
  for (const MessagePtr& row :
       Read(sql_.Query("SELECT * FROM Message WHERE userid = ? AND guildid = ? AND msgtype = ?", userid,
                       guildid, kResponseType))) {
    try {
      const HelpResponse response = HelpResponse::Parse(row->content);
      const auto request = recent.find(response.messageId);
      // A response to a request that is too old or no longer the latest is passed over, and so is
      // missing from the ids worth keeping.
      if (request == recent.end()) continue;
      request->second->Receive(response.count);
      answered.emplace_back(row->messageid, request->second);
    } catch (const base::FormatError& damage) {
      log_.E("skipped help response {}: {}", row->dbid, damage.what());
    }
  }

  // Asked only after all responses are added, since a later one may fill the request. With a
  // target of 10, a final 9 is open and 10 is not.
  const auto isOpen = [](const DVHelpMessage* request) { return request->received < request->target; };
  OpenHelp open;
  for (const MessagePtr& request : latest) {
    // Extracting yields nothing for a request outside the window, and it keeps a second row with
    // the same message id from being listed again.
    const auto entry = recent.extract(request->messageid);
    if (entry && isOpen(entry.mapped())) open.requests.push_back(request);
  }
  for (const auto& [id, request] : answered) {
    if (isOpen(request)) open.responseIds.push_back(id);
  }
  return open;
}

// The join ignores notes whose request is gone and ties the rest to the user. AUTOINCREMENT does
// not reuse ids, so an old note cannot attach itself to a later row.
bool MessageDao::WasCounted(const std::string& responseId, const std::string& userid) {
  auto& rows =
      sql_.Query("SELECT 1 FROM CountedHelp JOIN Message ON id = request WHERE response = ? AND userid = ?",
                 responseId, userid);
  const bool found = rows.executeStep();
  // Stopping at the first row leaves the statement active, so it is reset to end its read.
  rows.reset();
  return found;
}

// Requests and system notes are rebuilt with their extra data as held. A help response falls
// through to its own content, the form that FindOpenHelp later parses.
std::string MessageDao::InsertedContent(const DVMessage& msg) const {
  const auto* help = dynamic_cast<const DVHelpMessage*>(&msg);
  if (help && msg.msgType == MessageType::SUPPORT_REQUEST) {
    log_.D("content中的ext:{}", help->extentInfo);
    return help->ToJsonContent(ExtentsForm::AsHeld);
  }
  const auto* note = dynamic_cast<const DVSystemMessage*>(&msg);
  if (note && msg.msgType == MessageType::SYSTEM) return note->ToJsonContent(ExtentsForm::AsHeld);
  return msg.content;
}

// The sender, club and type stay as first inserted. If no row has the id, nothing changes and no
// error is raised.
void MessageDao::Update(const DVMessage& msg, const std::string& content, const std::string& userid) {
  sql_.Execute("UPDATE Message SET ctime = ?, msgstate = ?, content = ? WHERE mid = ? AND userid = ?",
               msg.ctime, static_cast<int>(msg.msgState), base::Base64Encode(content), msg.messageid, userid);
}

void MessageDao::Insert(const DVMessage& msg, const std::string& userid, const std::string& guildid) {
  sql_.Execute(
      "INSERT INTO Message (mid, fid, tid, userid, guildid, content, msgtype, msgstate, ctime) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      msg.messageid, msg.fid, msg.tid, userid, guildid, base::Base64Encode(InsertedContent(msg)),
      static_cast<int>(msg.msgType), static_cast<int>(msg.msgState), msg.ctime);
}

// The catch sits inside the loop, so a damaged row costs only itself. A database error still ends
// the whole read.
MessageList MessageDao::Read(SQLite::Statement& query) const {
  MessageList records;
  while (query.executeStep()) {
    try {
      records.push_back(ParseMessage(query));
    } catch (const base::FormatError& damage) {
      log_.E("skipped message {}: {}", query.getColumn("id").getInt(), damage.what());
    }
  }
  return records;
}

MessagePtr MessageDao::ParseMessage(SQLite::Statement& row) const {
  const int type = row.getColumn("msgtype").getInt();
  MessagePtr record = ParseRecord(static_cast<MessageType>(type),
                                  base::Base64Decode(row.getColumn("content").getString()), log_);
  // The columns are assigned after the content is parsed, so they win over whatever the parsing
  // set in the same fields.
  ParseExtentInfo(*record, log_);
  record->dbid = row.getColumn("id").getInt();
  record->messageid = row.getColumn("mid").getString();
  record->fid = row.getColumn("fid").getString();
  record->tid = row.getColumn("tid").getString();
  record->guildid = row.getColumn("guildid").getString();
  record->msgState = static_cast<MessageState>(row.getColumn("msgstate").getInt());
  record->ctime = row.getColumn("ctime").getInt64();
  log_.D("[Doveks_DVGuild] MessageDao  type: {}; content: {}; ctime: {}", type, record->content,
         record->ctime);
  return record;
}

}  // namespace ladle::club_client
