/*
 * Checks what a PrefStore finds again after reopening, damage to its files, a full disk and sudden
 * kills. EndFrame hands over the changes of a frame, which a writer stores in its own time; Flush
 * and FlushAtFrameEnd are for callers that need them on disk at once. A folder admits one store at
 * a time, so the tests look at the disk through a copy of the save.
 */
#include "engine/prefs/pref_store.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/random.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace ladle::engine {
namespace {

using namespace std::chrono_literals;

class PrefStoreTest : public testing::Test {
 protected:
  std::filesystem::path File(const char* name) const { return folder_.Path() / name; }
  // The store holds its folder for as long as it lives; used as a temporary, it lets go at the end
  // of the statement.
  PrefStore Open() const { return PrefStore(folder_.Path()); }

  // What a game would find if this one were killed now.
  int StoredNow(const char* key) const {
    const test::TempFolder copy;
    std::error_code notThereYet;
    // Takes the main save alone, without backup or journal. If there is no save yet, the error is
    // swallowed and the copy opens without keys.
    std::filesystem::copy(File("save.db"), copy.Path(), notThereYet);
    return PrefStore(copy.Path()).GetInt(key);
  }

  bool BecomesStored(const char* key, int value) const {
    // Polls for at least 20 seconds before giving up, as 1000 tries rest 20 ms each.
    for (int tries = 0; tries < 1000 && StoredNow(key) != value; ++tries) std::this_thread::sleep_for(20ms);
    return StoredNow(key) == value;
  }

  test::TempFolder folder_;
  test::LogCapture log_;
};

TEST_F(PrefStoreTest, KeepsValuesTheirTypesAndDeletions) {
  // The length is given because the text holds a zero byte, at which a plain literal would end
  // after "12". The last letter takes two bytes, which makes six.
  const std::string awkward("12\0'é", 6);
  {
    PrefStore store = Open();
    store.SetInt("gone", 1);
    store.SetInt("whole float", 1);
    // Puts both keys on disk first, so that the deletion and the change of type below have stored
    // values to replace.
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("gone");
    store.SetFloat("whole float", 2);
    store.SetInt("int", -5);
    store.SetString("text", awkward);
    store.SetString("digits", "12");
  }
  // The first store was closed without a Flush or EndFrame, so its destructor has to save what was
  // pending.
  PrefStore store = Open();
  EXPECT_THAT(store.Keys(), testing::ElementsAre("digits", "int", "text", "whole float"));
  EXPECT_EQ(store.GetInt("int"), -5);
  EXPECT_EQ(store.GetFloat("whole float"), 2);
  EXPECT_EQ(store.GetString("text"), awkward);
  // Text made of digits is still text: asked for as an int, it gives the fallback.
  EXPECT_EQ(store.GetInt("digits", 9), 9);
}

TEST_F(PrefStoreTest, StoresAFrameOnceItHasEnded) {
  PrefStore store = Open();
  store.SetInt("gems", 1);
  store.EndFrame();
  store.SetInt("gems", 2);
  EXPECT_TRUE(BecomesStored("gems", 1));
}

// The writer rests between writes, so a frame that shows a grant must not leave it waiting there.
TEST_F(PrefStoreTest, AFrameThatAsksIsOnDiskWhenItEnds) {
  PrefStore store = Open();
  store.SetInt("gems", 1);
  store.EndFrame();
  ASSERT_TRUE(BecomesStored("gems", 1));
  store.SetInt("gems", 2);
  store.FlushAtFrameEnd();
  store.EndFrame();
  EXPECT_EQ(StoredNow("gems"), 2);
  // Only that frame.
  store.SetInt("gems", 3);
  store.EndFrame();
  EXPECT_EQ(StoredNow("gems"), 2);
}

TEST_F(PrefStoreTest, SetsADamagedSaveAsideAndUsesTheLastGoodCopy) {
  // Makes the save larger than 12,288 bytes, so that the last cut below falls inside it.
  Open().SetString("long", std::string(20'000, 'x'));
  int round = 0;
  // Not a database, cut to nothing, and cut in the middle.
  for (const std::uintmax_t size : {7, 0, 12'288}) {
    Open().SetInt("round", ++round);
    std::filesystem::resize_file(File("save.db"), size);
    if (size == 7) std::ofstream(File("save.db")) << "rubbish";
    EXPECT_EQ(Open().GetInt("round"), round);
    // StoredNow copies save.db alone, so this shows that the good copy was put back in its place,
    // not merely read.
    EXPECT_EQ(StoredNow("round"), round);
  }
  EXPECT_EQ(std::filesystem::file_size(File("save.db.unreadable-1")), 7);
  EXPECT_EQ(std::filesystem::file_size(File("save.db.unreadable-3")), 12'288);

  for (const char* name : {"save.db", "save.backup.db"}) std::ofstream(File(name)) << "rubbish";
  // With the backup ruined as well, the store opens empty instead of throwing.
  EXPECT_THAT(Open().Keys(), testing::IsEmpty());
  EXPECT_TRUE(std::filesystem::exists(File("save.backup.db.unreadable-1")));
}

TEST_F(PrefStoreTest, AFullDiskLosesNothingAndIsTriedAgain) {
  PrefStore store = Open();
  store.SetInt("gems", 1);
  ASSERT_TRUE(store.Flush());
  {
    const test::FullDisk full(1 << 20);
    store.SetInt("gems", 2);
    // Twice as many characters as the number given to FullDisk. The small change to gems belongs
    // to the same save and must fail with it, so 1 stays on disk.
    store.SetString("large", std::string(2 << 20, 'x'));
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.SavingFails());
    EXPECT_EQ(StoredNow("gems"), 1);
    // Two failed flushes make one error, so repeated tries do not fill the log.
    EXPECT_EQ(log_.Errors().size(), 1);
  }
  // Nothing is set or flushed after the disk has room again; the store has to try again by itself.
  EXPECT_TRUE(BecomesStored("gems", 2));
}

TEST_F(PrefStoreTest, RefusesASecondGameAndAFolderThatCannotBeWritten) {
  const PrefStore first = Open();
  EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<PrefStoreError>(testing::HasSubstr("already running")));
  // The lock is a plain file, so no folder can be made below it.
  EXPECT_THROW(PrefStore(File("save.lock") / "below"), PrefStoreError);
}

// Every key of a frame tells the frame's number, so a mixture of two frames shows.
void FillFrame(PrefStore& store, int frame) {
  store.DeleteAll();
  store.SetInt("frame", frame);
  // The keys shift with the frame: frame 4 writes record1 to record4, frame 5 record2 to record5.
  // A mixture therefore shows in the set of keys as well as in the values.
  for (int i = 0; i < 4; ++i) {
    store.SetString("record" + std::to_string(frame % 3 + i), std::to_string(frame) + std::string(5000, '.'));
  }
}

// Saves for ever, and sends the number of each frame that it has been told is stored.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int reports) {
  PrefStore store(folder);
  // Goes on from the frame found on disk, so the numbers keep growing from one kill to the next.
  for (int frame = store.GetInt("frame") + 1;; ++frame) {
    FillFrame(store, frame);
    store.EndFrame();
    // Reports a frame after Flush has confirmed it; odd frames are left to the writer, so kills
    // also strike its own saves.
    if (frame % 2 == 0 && store.Flush() && write(reports, &frame, sizeof frame) < 0) _exit(1);
  }
}

TEST_F(PrefStoreTest, OpensOnAWholeFrameAfterBeingKilledAtAnyMoment) {
  base::Random random(200);
  int stored = 0;
  int killsWhileWriting = 0;
  for (int kill = 0; kill < 200; ++kill) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) SaveUntilKilled(folder_.Path(), reports[1]);
    // The parent must give up its writing end, or reading would never reach the end of the pipe
    // once the child is dead.
    close(reports[1]);
    const auto nextReport = [&] { return read(reports[0], &stored, sizeof stored) > 0; };
    // Most kills wait until saving is under way; the rest also strike while the store opens.
    if (kill % 4 != 0) nextReport();
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 8000)));
    ::kill(game, SIGKILL);
    // Waits until the child is gone, and with it its hold on the folder, before the store is
    // opened here.
    waitpid(game, nullptr, 0);
    while (nextReport()) continue;
    close(reports[0]);
    // The journal lives only as long as a write.
    if (std::filesystem::exists(File("save.db-journal"))) ++killsWhileWriting;

    const PrefStore store = Open();
    const int frame = store.GetInt("frame");
    // Frames may reach the disk without being reported, so a later one is fine, but an earlier one
    // would mean that a confirmed save was lost.
    ASSERT_GE(frame, stored);
    // A store without a folder serves as the model; frame 0 means that nothing was saved yet, so
    // it stays empty.
    PrefStore expected;
    if (frame > 0) FillFrame(expected, frame);
    ASSERT_EQ(store.Keys(), expected.Keys());
    for (const std::string& key : store.Keys()) ASSERT_EQ(store.GetString(key), expected.GetString(key));
  }
  EXPECT_GT(stored, 200);
  EXPECT_GT(killsWhileWriting, 20);
  EXPECT_THAT(log_.Warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace ladle::engine
