/*
 * Takes a save through two spells of a full disk and counts the tips that the spy receives, then
 * reads a copy of the save to see that nothing set meanwhile was lost. Time has to run after a
 * flush before the tips are counted.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "engine/prefs/pref_store.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "shell/feedback/save_warning_ctr.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/native_spy.h"
#include "support/temp_folder.h"

namespace ladle::shell {
namespace {

using testing::ElementsAre;

// The warning alone, over a save in a folder. A large text makes the save outgrow a full disk.
class SaveWarningTest : public testing::Test {
 protected:
  SaveWarningTest() { engine::StageRoot().AddChild().Add<SaveWarningCtr>(); }

  // 2 << 20 is 2,097,152 characters, twice the 1 << 20 given to FullDisk.
  void SetLarge(const std::string& key) { store.SetString(key, std::string(2 << 20, 'x')); }

  const test::LogCapture log;
  const test::TempFolder folder;
  // Each member uses the one above it, and they are destroyed in reverse: the runtime goes before
  // its store, the store before its folder.
  engine::PrefStore store{folder.Path()};
  engine::Runtime runtime{{.prefs = &store}};
  test::NativeSpy spy;
};

TEST_F(SaveWarningTest, ToldWhenARunOfFailuresBeginsAndRemindedWhileItLastsWithNothingLost) {
  store.SetInt("gems", 1);
  ASSERT_TRUE(store.Flush());
  runtime.Run(1);
  {
    const test::FullDisk full(1 << 20);
    store.SetInt("gems", 2);
    SetLarge("large");
    for (int retry = 0; retry < 3; ++retry) {
      EXPECT_FALSE(store.Flush());
      runtime.Run(60);
    }
    // Three failures, one tip: a retry within the same run is not told again.
    EXPECT_THAT(spy.tips, ElementsAre("k_saveFails"));
    runtime.Run(3 * 60);
    EXPECT_EQ(spy.tips.size(), 2);
  }
  EXPECT_TRUE(store.Flush());
  runtime.Run(1);
  EXPECT_EQ(spy.tips.size(), 2);
  {
    const test::FullDisk full(1 << 20);
    SetLarge("more");
    EXPECT_FALSE(store.Flush());
    runtime.Run(1);
    // The successful flush ended the first run, so this failure is told at once instead of waiting
    // for a reminder.
    EXPECT_EQ(spy.tips.size(), 3);
  }
  EXPECT_TRUE(store.Flush());

  // A second store on a copy shows what reached the disk, not what the first still holds in
  // memory.
  const test::TempFolder copy;
  std::filesystem::copy(folder.Path() / "save.db", copy.Path());
  const engine::PrefStore stored(copy.Path());
  EXPECT_EQ(stored.GetInt("gems"), 2);
  EXPECT_EQ(stored.GetString("large"), store.GetString("large"));
  EXPECT_EQ(stored.GetString("more"), store.GetString("more"));
}

}  // namespace
}  // namespace ladle::shell
