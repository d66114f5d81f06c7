// The club client reads its stored chat whatever a row holds. Each line of the input is one stored message:
// its first byte the message's type, its second its state, the rest its content; an odd third byte stores the
// content as it is, without the encoding that the client writes. Every reader of the store then runs.
#include <cstdint>
#include <string>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "base/base64.h"
#include "base/text.h"
#include "club_client/store/message_dao.h"
#include "club_client/store/statements.h"

namespace {

using namespace ladle::club_client;

constexpr HelpWindow kWindow{.min = 0, .end = 1'000'000};
constexpr char kUser[] = "me";
constexpr char kGuild[] = "g1";

void Store(SQLite::Database& db, const std::string& line, int index) {
  constexpr std::size_t kHeader = 3;
  if (line.size() < kHeader) return;
  const std::string content = line.substr(kHeader);
  for (const char* table : {"Message", "MessageRspHelp"}) {
    SQLite::Statement insert(db, std::string("INSERT INTO ") + table +
                                     " (mid, fid, tid, userid, guildid, content, msgtype, msgstate, ctime)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, "m" + std::to_string(index));
    insert.bind(2, index % 2 ? "ada" : kUser);
    insert.bind(3, "");
    insert.bind(4, kUser);
    insert.bind(5, kGuild);
    insert.bind(6, line[2] % 2 ? content : ladle::base::Base64Encode(content));
    insert.bind(7, static_cast<unsigned char>(line[0]));
    insert.bind(8, static_cast<unsigned char>(line[1]));
    insert.bind(9, index * 100);
    insert.exec();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE);
  const LogUtils log;
  Statements sql(db);
  MessageDao dao(sql, log);
  dao.CreateTable();
  int index = 0;
  for (const std::string& line : ladle::base::Split({reinterpret_cast<const char*>(data), size}, '\n'))
    Store(db, line, ++index);

  dao.GetHelpMessageOnlyFid(kUser, kGuild);
  for (const MessagePtr& message : dao.GetHelpMessageOnlyFidAndHelpRep(kUser, kGuild, kWindow)) {
    message->ToString();
    dao.SaveMessage(*message, kUser, kGuild);
  }
  const auto kept = dao.GetHelpMessageMidList(kUser, kGuild, kWindow);
  for (int i = 1; i <= index; ++i) dao.GetMessage("m" + std::to_string(i), kUser);
  dao.DelRspHelpMsg(kept, kUser);
  dao.DelAllQuitGuildRequestHelpMsg({"ada"}, kGuild);
  return 0;
}
