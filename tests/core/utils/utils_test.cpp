/*
 * Checks the small helpers for texts, dates, profiles, random picks, device types and file lists
 * against fixed inputs and expected results. Tests that depend on the clock, the language or the
 * device start a TestGame first, while the random picks need no more than an engine Runtime. The
 * tests share no state of their own, so their order does not matter.
 */
#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/base64.h"
#include "core/utils/device_utils.h"
#include "core/utils/file_utils.h"
#include "core/utils/player_extend_info.h"
#include "core/utils/random_utils.h"
#include "core/utils/text_utils.h"
#include "core/utils/time_utils.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace ladle::core::Utils {

namespace {

using testing::ElementsAre;

TEST(Utils, CountDownsShowTheTwoLargestUnits) {
  // The rest below the two units is cut, not rounded: 172,799 seconds are two days less one second
  // and show as 1d 23h. Negative time counts as zero.
  const std::pair<int, const char*> cases[] = {
      {-5, "0m 0s"}, {0, "0m 0s"}, {249, "4m 09s"}, {3600, "1h 00m"}, {172'799, "1d 23h"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(GetFormatTime(base::TimeSpan::FromSeconds(seconds)), text);
}

// Days count from Monday as 1 to Sunday as 7, and numbers outside are pulled in: 0 gives 1 January
// and 9 gives the 7th.
TEST(Utils, ASundayEndsItsWeek) {
  test::TestGame game({.now = {2024, 1, 7, 15}});
  EXPECT_EQ(GetSelectDayTime(0), base::DateTime(2024, 1, 1));
  EXPECT_EQ(GetSelectDayTime(3), base::DateTime(2024, 1, 3));
  EXPECT_EQ(GetSelectDayTime(9), base::DateTime(2024, 1, 7));
}

TEST(Utils, Texts) {
  test::TestGame game;
  EXPECT_EQ(FormatDiscount(25), "25%\noff");
  DataMgr::SetGameLanguage(GameLanguage::ChineseSimplified);
  // The Chinese text names the tenths still to pay: 100 - 25 = 75 percent, so 7.5.
  EXPECT_EQ(FormatDiscount(25), "7.5折");
  EXPECT_EQ(GetDoublePointOne(2.38), "2.3");
  EXPECT_EQ(GetDoublePointOne(5), "5");
  EXPECT_THAT(SplitTxt2(" a\r\n\r\nb\tc\r\n"), ElementsAre("a", "", "b", "c"));
}

TEST(Utils, AProfileThatIsDamagedOrHugeIsNone) {
  const auto published = [](const std::string& json) { return base::Base64Encode(base::Gzip(json)); };
  EXPECT_EQ((*GetPlayerExtendInfo(published(R"({"el":3})")))["el"].AsInt(), 3);
  const std::string huge = R"({"el":")" + std::string(1 << 20, 'x') + R"("})";
  // In turn: nothing, text that is not Base64, Base64 of something not gzipped, JSON that is no
  // object, and a text of over a mebibyte once unpacked.
  for (const std::string& info :
       {std::string(), std::string("?!"), base::Base64Encode("plain"), published("[1]"), published(huge)}) {
    EXPECT_FALSE(GetPlayerExtendInfo(info));
  }
}

TEST(Utils, RandomPicksLoseAndRepeatNothing) {
  engine::Runtime runtime;
  const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector shuffled = sorted;
  // A fair shuffle leaves eight items in their old order once in 40,320 times.
  EXPECT_NE(Shuffle(shuffled), sorted);
  EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(sorted));

  const std::map<int, char> letters{{1, 'a'}, {2, 'b'}, {3, 'c'}};
  EXPECT_EQ(RandomValues(letters, 2).size(), 2U);
  EXPECT_THAT(RandomValues(letters, 9),
              testing::UnorderedElementsAre(std::pair(1, 'a'), std::pair(2, 'b'), std::pair(3, 'c')));
}

TEST(Utils, TellsPhonesFromPads) {
  EXPECT_EQ(CheckDeviceType({{1080, 2400}, 100}), DeviceType::Phone);
  EXPECT_EQ(CheckDeviceType({{1536, 2048}, 264}), DeviceType::Pad);

  // Without a window the game is laid out as on a phone; in one, by the canvas's size on its display.
  const test::TestGame game;
  EXPECT_EQ(CheckDeviceType(), DeviceType::Phone);
  // The three windows have the same shape, so their size decides: at 96 dots per inch the
  // diagonals are about 11.5, 7.6 and 5.7 inches.
  engine::Device().dotsPerInch = 96;
  for (const auto& [pixels, type] : {std::pair(engine::Vec2{540, 960}, DeviceType::Pad),
                                     std::pair(engine::Vec2{360, 640}, DeviceType::Pad),
                                     std::pair(engine::Vec2{270, 480}, DeviceType::Phone)}) {
    engine::Device().screenPixels = pixels;
    EXPECT_EQ(CheckDeviceType(), type) << pixels.x << " x " << pixels.y;
  }
}

TEST(Utils, ListsAFoldersOwnFilesBeforeDeeperOnes) {
  const test::TempFolder folder;
  // Output streams make no folders, so this one has to exist before the files.
  std::filesystem::create_directory(folder.Path() / "a");
  for (const char* name : {"a/deep.json", "other.txt", "top.json"})
    std::ofstream(folder.Path() / name) << "1";
  EXPECT_THAT(GetAllFilePaths(folder.Path(), "*.json"),
              ElementsAre(folder.Path() / "top.json", folder.Path() / "a/deep.json"));
}

}  // namespace

}  // namespace ladle::core::Utils
