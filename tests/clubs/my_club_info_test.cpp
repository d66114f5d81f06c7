/*
 * Fills a club record through its setters and checks what it derives: level, exp and progress from
 * one total, a coloured countdown to the season's end, and a contribution that lasts as long as
 * its season. The level table comes from the game that the fixture keeps running.
 */
#include "clubs/my_club_info.h"

#include <gmock/gmock.h>

#include "core/native/native_bridge.h"
#include "support/test_game.h"

namespace ladle::clubs {
namespace {

// The fixture's club: 100 exp to level 2, 200 more to level 3, the last; levels 2 and 3 pay profit.
class MyClubInfoTest : public testing::Test {
 protected:
  MyClubInfo WithTotal(std::uint64_t total) {
    MyClubInfo club;
    club.SetFlagData({.flag = 7, .endTime = 2'000'000'000});
    club.SetClubLvData({.contribute = total});
    return club;
  }

  test::TestGame game;
};

TEST_F(MyClubInfoTest, TheTotalGivesTheLevelAndALevelThatNeedsNothingShowsFull) {
  struct Case {
    std::uint64_t total;
    int lv;
    std::int64_t exp;
    float progress;
  };
  // Exp counts from the start of the current level: 299 - 100 = 199 of the 200 that level 2 needs,
  // hence 0.995. On the last level it goes on counting, 1'000'000 - 300 = 999'700, while progress
  // stays at 1.
  for (const Case& expected :
       {Case{0, 1, 0, 0}, Case{50, 1, 50, 0.5F}, Case{100, 2, 0, 0}, Case{299, 2, 199, 0.995F},
        Case{300, 3, 0, 1}, Case{1'000'000, 3, 999'700, 1}}) {
    const MyClubInfo club = WithTotal(expected.total);
    EXPECT_EQ(club.clubLv, expected.lv) << expected.total;
    EXPECT_EQ(club.clubExp, expected.exp) << expected.total;
    EXPECT_FLOAT_EQ(club.clubExpProgress, expected.progress) << expected.total;
  }
  EXPECT_FLOAT_EQ(WithTotal(100).AddGuildSalvageLv(5000).progress, 1) << "past the last level, full";
}

TEST_F(MyClubInfoTest, TheSeasonsEndIsToldInDaysHoursOrMinutesRedWhenNear) {
  MyClubInfo club = WithTotal(0);
  const base::DateTime now = core::NativeBridge::Now();
  // Two and a half days read as 3d and 7:40 as 8h, but 30 minutes and 20 seconds stay 30m. The
  // colour changes somewhere between 9 hours and 7:40 left.
  for (const auto& [left, text] : std::initializer_list<std::pair<base::TimeSpan, const char*>>{
           {base::TimeSpan(2, 12, 0, 0), "<color=#42c62c>3d</color>"},
           {base::TimeSpan(9, 0, 0), "<color=#42c62c>9h</color>"},
           {base::TimeSpan(7, 40, 0), "<color=#DE1F2E>8h</color>"},
           {base::TimeSpan(0, 30, 20), "<color=#DE1F2E>30m</color>"}}) {
    club.seaEndTime = now + left;
    EXPECT_EQ(club.GetShowEndTime(), text);
  }
}

TEST_F(MyClubInfoTest, ARecordKeepsOnlyWholeLevelsAndANewSeasonForgetsTheContribution) {
  MyClubInfo club = WithTotal(0);
  club.SetRewardsList({"4", "x", "", "12"});
  EXPECT_THAT(club.rewardIdList, testing::ElementsAre(4, 12));
  club.SetPlayerContribute(500);
  EXPECT_TRUE(club.IsContributeKnown());
  club.SetFlagData({.flag = 7, .endTime = 2'000'000'000});
  EXPECT_EQ(club.playerContribute, 500) << "the same season";
  // Zero could also mean a member who gave nothing, so the known flag is checked beside it.
  club.SetFlagData({.flag = 8, .endTime = 2'000'100'000});
  EXPECT_EQ(club.playerContribute, 0);
  EXPECT_FALSE(club.IsContributeKnown()) << "until the members tell it";
}

}  // namespace
}  // namespace ladle::clubs
