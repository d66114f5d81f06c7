/*
 * Tests what the club client keeps on disk, and its debug log. The cache tests go behind the
 * helper and read or damage its gzip files directly. The MessageDao tests share an in-memory
 * database, one user and one club, and compare what is shown with what stays in the table. The
 * DatabaseManager tests pass work to a real file and get the outcome through a task queue, so they
 * must run that queue until the answer is there.
 */
#include <fstream>
#include <sstream>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include "base/gzip.h"
#include "club_client/store/database_manager.h"
#include "club_client/store/desk_cache_utils.h"
#include "club_client/store/guild_sd_cache_helper.h"
#include "club_client/store/statements.h"
#include "support/club_player.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace ladle::club_client {
namespace {

using testing::ElementsAre;

TEST(FileCache, HashesUtf16Units) {
  // Two sums start at 5381, and the second is multiplied by 1566083941 before they are added. For
  // an empty text, 5381 + 5381 * 1566083941 modulo 2^32 is 371857150. The result names cache
  // files, so another hash would no longer find the existing ones.
  EXPECT_EQ(StringHash(""), 371857150);
  EXPECT_EQ(StringHash("abc"), 1099313834);
  // The pizza is one character but two UTF-16 units, D83C and DF55. The first goes into one sum
  // and the second into the other, so hashing UTF-8 bytes or whole code points would give another
  // number.
  const std::uint32_t high = (5381 * 33) ^ 0xD83C;
  const std::uint32_t low = (5381 * 33) ^ 0xDF55;
  EXPECT_EQ(StringHash("🍕"), static_cast<std::int32_t>(high + low * 1566083941));
}

TEST(FileCache, KeepsTheLatestTimeInAGzipFileAndSurvivesItsDamage) {
  const test::TempFolder folder;
  const LogUtils log;
  const auto file = folder.Path() / "DovekCach" / std::to_string(StringHash("dovekcach_u1g2"));
  {
    GuildSDCacheHelper cache(folder.Path(), log);
    EXPECT_EQ(cache.GetLastMessageTime("u1", "g2"), -1);
    // The 7 comes after the 9 but is older, so it must not replace it.
    for (const int time : {5, 9, 7}) cache.UpdateLastMessageTime("u1", "g2", time);
    cache.UpdateLastHelpMessageTime("u1", 4);
  }
  std::ostringstream bytes;
  bytes << std::ifstream(file).rdbuf();
  EXPECT_EQ(base::Gunzip(bytes.str()), "9");

  const DeskCacheUtils files(folder.Path(), log);
  // The helper and DeskCacheUtils share the files: the same key reaches the value that the helper
  // stored.
  EXPECT_EQ(files.GetLong("HelpTimeu1"), 4);
  // A gzip header takes 10 bytes, so a cut at 12 leaves a valid start with broken data behind it.
  // Reading that gives the default of -1 and does not throw.
  std::ofstream(file) << bytes.str().substr(0, 12);
  EXPECT_EQ(files.GetLong("u1g2"), -1);
  // This file unpacks well but holds no number, which leads to the fallback too, here the 8 that
  // the caller passes.
  files.Put("u1g2", "x");
  EXPECT_EQ(files.GetLong("u1g2", 8), 8);

  // The file is replaced and not rewritten, so one who has it open never sees half of a write.
  const std::ifstream opened(file);
  files.PutLong("u1g2", 11);
  bytes.str("");
  bytes << opened.rdbuf();
  EXPECT_EQ(base::Gunzip(bytes.str()), "x");
  EXPECT_EQ(files.GetLong("u1g2"), 11);
}

TEST(ClientLog, IsSilentUntilSwitchedOn) {
  const test::LogCapture capture;
  LogUtils log;
  log.I("first");
  log.SetDebug(true);
  log.I("second {}", 2);
  EXPECT_THAT(capture.Warnings(), ElementsAre("SDK_DLog(:0)==>:second 2"));
}

// The user is called o'me so that a statement which pasted the name between quotes would fail. The
// window reaches back 5 minutes, or 300000 ms, from its end at 300100, which makes 100 the first
// time inside it.
struct MessageDaoTest : testing::Test {
  MessageDaoTest() { dao.CreateTable(); }

  void Save(DVMessage&& msg, const std::string& mid, const std::string& fid, std::int64_t ctime) {
    msg.messageid = mid;
    msg.fid = fid;
    msg.ctime = ctime;
    dao.SaveMessage(msg, "o'me", "g1");
  }
  // Answers are saved with time 1, far before the window. They still count, because it is the time
  // of the request that matters.
  void Help(const std::string& mid, const std::string& request, int count) {
    Save(DVMessage(MessageType::SUPPORT_RESPONSE, HelpResponse{request, count}.ToJsonContent()), mid, "bo",
         1);
  }
  // Gives the ids in the order shown, and for a request also the help received so far, as in
  // "open:2".
  std::vector<std::string> View() {
    std::vector<std::string> ids;
    for (const auto& msg : dao.GetHelpMessageOnlyFidAndHelpRep("o'me", "g1", kWindow)) {
      const auto* help = dynamic_cast<DVHelpMessage*>(msg.get());
      ids.push_back(msg->messageid + (help ? ":" + std::to_string(help->received) : ""));
    }
    return ids;
  }

  // Holds the times from 100 on.
  static constexpr HelpWindow kWindow{.min = 5, .end = 300'100};
  // The order of these members matters: sql is built on db, and dao on sql and log.
  SQLite::Database db{":memory:", SQLite::OPEN_READWRITE};
  LogUtils log;
  Statements sql{db};
  MessageDao dao{sql, log};
};

TEST_F(MessageDaoTest, MakesTheColumnsThatExistingFilesHave) {
  const auto columns = [&](const std::string& table) {
    return db
        .execAndGet("SELECT group_concat(name || ' ' || lower(type)) FROM pragma_table_info('" + table + "')")
        .getString();
  };
  // The type names are compared as text, so the spelling "interger" is part of what CreateTable
  // has to keep.
  EXPECT_EQ(columns("Message"),
            "id integer,mid text,fid text,tid text,userid text,guildid text,content text,"
            "msgtype interger,msgstate interger,ctime interger");
  EXPECT_EQ(columns("MessageRspHelp"), columns("Message") + ",stime interger,helpstate interger");
}

TEST_F(MessageDaoTest, SavingAgainUpdatesOneMessageButLeavesThoseOfAList) {
  Save(DVMessage("first"), "m1", "ada", 1);
  Save(DVMessage("second"), "m1", "ada", 2);
  const MessagePtr again = dao.GetMessage("m1", "o'me");
  again->content = "third";
  // Saving a single message overwrites the row with its id, but saving a list only adds ids that
  // are new. So "third" is dropped and "wave" is stored.
  dao.SaveMessage({again, std::make_shared<DVEmoteMessage>("wave")}, "o'me", "g1");

  EXPECT_THAT(test::Contents(dao.GetHelpMessageOnlyFidAndHelpRep("o'me", "g1", kWindow)),
              ElementsAre("wave", "second"));
  // Content is stored as base64, and this is "second".
  EXPECT_EQ(db.execAndGet("SELECT content FROM Message WHERE mid = 'm1'").getString(), "c2Vjb25k");
  EXPECT_EQ(dao.GetMessage("m1", "other user"), nullptr);
}

// Of ada's two requests only the later one counts. The one by bo has 2 + 1 of 3 and is complete,
// cy's lies exactly on the edge at 100 and is in, and di's at 99 is out. The system note is stored
// but not shown.
TEST_F(MessageDaoTest, ShowsAndKeepsEachSendersLatestOpenRequest) {
  Save(DVMessage("hi"), "text", "ada", 150);
  Save(DVSystemMessage("ada", 101, "", ""), "note", "ada", 151);
  Save(DVHelpMessage(1, 3, ""), "superseded", "ada", 120);
  Save(DVHelpMessage(1, 3, ""), "open", "ada", 200);
  Save(DVHelpMessage(1, 3, ""), "served", "bo", 200);
  Save(DVHelpMessage(1, 3, ""), "just in", "cy", 100);
  Save(DVHelpMessage(1, 3, ""), "too old", "di", 99);
  Help("h1", "open", 2);
  Help("h2", "served", 2);
  Help("h3", "served", 1);
  EXPECT_THAT(View(), ElementsAre("just in:0", "text", "open:2"));

  const auto kept = dao.GetHelpMessageMidList("o'me", "g1", kWindow);
  EXPECT_THAT(kept, ElementsAre("h1", "open", "just in"));
  // The list names what to keep, not what to delete. Requests and answers outside it go, while
  // texts and notes stay whether listed or not.
  dao.DelRspHelpMsg(kept, "o'me");
  // NOT INDEXED makes SQLite scan the table itself, so the ids come in the order of insertion.
  EXPECT_EQ(db.execAndGet("SELECT group_concat(mid) FROM Message NOT INDEXED").getString(),
            "text,note,open,just in,h1");
  // Only the requests of someone who quits are removed; the text by ada stays.
  dao.DelAllQuitGuildRequestHelpMsg({"ada"}, "g1");
  EXPECT_THAT(View(), ElementsAre("just in:0", "text"));
}

// One row has content that is not base64, one lacks the target and one is cut off. Each is left
// out by itself, without an exception and without hiding the good row.
TEST_F(MessageDaoTest, SkipsRowsThatCannotBeRead) {
  Save(DVMessage("a"), "good", "ada", 100);
  Save(DVMessage("b"), "not base64", "ada", 101);
  Save(DVMessage(MessageType::SUPPORT_REQUEST, "{}"), "no target", "ada", 102);
  Save(DVMessage(MessageType::SUPPORT_RESPONSE, "{"), "no json", "ada", 103);
  db.exec("UPDATE Message SET content = '*' WHERE mid = 'not base64'");
  EXPECT_THAT(View(), ElementsAre("good"));
  EXPECT_THAT(dao.GetHelpMessageMidList("o'me", "g1", kWindow), ElementsAre());
}

struct DatabaseManagerTest : testing::Test {
  DatabaseManagerTest() { host.Set(queue.Executor()); }

  std::optional<std::vector<std::string>> Read(DatabaseManager& database) {
    // An empty result is also the answer to a failure, so a flag of its own tells whether the
    // answer has arrived.
    std::optional<std::vector<std::string>> contents;
    bool answered = false;
    database.ExecuteReaderAsync(
        [](MessageDao& dao) { return test::Contents(dao.GetHelpMessageOnlyFidAndHelpRep("me", "g1", {})); },
        [&](const auto& found) {
          contents = found;
          answered = true;
        });
    queue.RunUntil([&] { return answered; });
    return contents;
  }

  test::TempFolder folder;
  test::TaskQueue queue;
  net::RoutineHost host;
  LogUtils log;
};

TEST_F(DatabaseManagerTest, RunsWorkInOrderFromTheStartToTheExitAndUndoesWhatFails) {
  const test::LogCapture capture;
  std::vector<bool> outcomes;
  {
    // The manager is destroyed at the end of this block with work possibly still waiting. Its
    // destructor has to finish that work, or the second manager would not find "two" in the file.
    DatabaseManager database(folder.Path(), host, log);
    for (const std::string text : {"one", "fails", "two"}) {
      const auto save = [text](MessageDao& dao) {
        dao.SaveMessage(DVMessage(text), "me", "g1");
        // The message is already saved when this throws, so its absence later shows that the work
        // was rolled back as a whole.
        if (text == "fails") throw std::runtime_error("no");
      };
      database.ExecuteNonQueryAsync(save, [&](bool done) { outcomes.push_back(done); });
    }
  }
  DatabaseManager database(folder.Path(), host, log);
  // Read waits on the queue that the callbacks go through, so outcomes can be checked only after
  // it.
  EXPECT_THAT(Read(database).value(), ElementsAre("one", "two"));
  EXPECT_THAT(outcomes, ElementsAre(true, false, true));
  EXPECT_EQ(capture.Errors().size(), 1u);
}

TEST_F(DatabaseManagerTest, AnswersWithFailureWhenTheFileIsNoDatabase) {
  std::filesystem::create_directory(folder.Path() / "DovekDb");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // manager opens it. Without an SQLite header it is rejected, and that must come as an answer,
  // not as an exception here.
  std::ofstream(folder.Path() / "DovekDb" / "SmallBlockData.db") << std::string(4096, 'x');
  DatabaseManager database(folder.Path(), host, log);
  EXPECT_EQ(Read(database), std::nullopt);
}

}  // namespace
}  // namespace ladle::club_client
