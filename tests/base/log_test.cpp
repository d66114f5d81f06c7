/*
 * Checks that a scoped log hook hears other threads but not its own messages, and that the log
 * file receives text unchanged.
 */
#include "base/log.h"

#include <fstream>
#include <iterator>
#include <thread>

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace ladle::base {
namespace {

TEST(Log, AHookHearsEveryThreadButNotItself) {
  int heard = 0;
  {
    const LogHook hook([&](LogLevel, std::string_view) {
      ++heard;
      LogInfo("from the hook");
    });
    const auto chatter = [] {
      for (int i = 0; i < 500; ++i) LogInfo("line {}", i);
    };
    // Both threads are joined at the end of the block, before the hook declared above them is
    // destroyed, so the full 2 * 500 lines are heard.
    const std::jthread first(chatter), second(chatter);
    LogDebug("below the level");
  }
  LogInfo("after the hook");
  EXPECT_EQ(heard, 1000);
}

TEST(Log, WritesToItsFile) {
  const test::TempFolder folder;
  const auto path = folder.Path() / "game.log";
  ASSERT_TRUE(SetLogFile(path));
  LogInfo("{}", "{braces} stay");
  EXPECT_FALSE(SetLogFile(path / "under a file"));
  std::ifstream file(path);
  EXPECT_THAT(std::string(std::istreambuf_iterator(file), {}), testing::EndsWith("info: {braces} stay\n"));
}

}  // namespace
}  // namespace ladle::base
