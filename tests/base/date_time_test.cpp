/*
 * Checks dates and time spans against fixed values, so nothing depends on the current day. Times
 * that would leave the range from year 1 to year 9999 stop at its ends, while a date that does not
 * exist is refused.
 */
#include "base/date_time.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace ladle::base {
namespace {

TEST(DateTime, KnowsTheCalendar) {
  EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime::Max().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
  const DateTime leapDay(2024, 2, 29, 13, 5, 9);
  EXPECT_EQ(leapDay.UnixSeconds(), 1709211909);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1709211909123).UnixMilliseconds(), 1709211909123);
  EXPECT_EQ(leapDay.DayOfWeek(), Weekday::Thursday);
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  // 2025 has no 29 February, so the day falls back to the 28th.
  EXPECT_EQ(leapDay.AddYears(1).ToString("yyyyMMddHHmmss"), "20250228130509");
  EXPECT_EQ(leapDay.AddHours(11).Date(), DateTime(2024, 3, 1));
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheRange) {
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::Max());
  EXPECT_EQ(DateTime::Max().AddMonths(1), DateTime::Max());
}

TEST(DateTime, ParsesItsFormsAndNothingElse) {
  const DateTime expected(2024, 1, 5, 7, 30, 0);
  // With the year last, the month comes before the day. A text like 13/01/2024 is therefore
  // refused below and not read the other way round.
  for (const char* text :
       {"01/05/2024 07:30:00", " 1/5/2024 7:30 ", "2024-01-05T07:30:00", "2024/1/5 07:30"}) {
    EXPECT_EQ(DateTime::TryParse(text), expected) << text;
  }
  EXPECT_EQ(DateTime::TryParse("2024-01-05 07:30:00.25"), expected.AddMilliseconds(250));
  EXPECT_EQ(DateTime::TryParseExact("20240105073000", "yyyyMMddHHmmss"), expected);
  for (const char* text :
       {"", "soon", "13/01/2024", "02/30/2024", "2024-01-05 24:00", "2024-01-05 x", "1/99999999999/2024"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST(DateTime, ConvertsToAndFromTheMachinesZone) {
  // The zone is one hour ahead of UTC in winter and two in summer. On 31 March 2024 the clocks
  // change at 2:00, so 1:30 still counts as winter and becomes 0:30.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  EXPECT_EQ(DateTime(2024, 7, 1, 23).ToLocalTime(), DateTime(2024, 7, 2, 1));
  EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToUniversalTime(), DateTime(2024, 3, 31, 0, 30));
  unsetenv("TZ");
}

TEST(TimeSpan, PartsCarryTheSignOfTheWhole) {
  // The seconds make 1 day, 2 hours, 3 minutes and 4.5 seconds.
  const TimeSpan span = -TimeSpan::FromSeconds(93'784.5);
  EXPECT_EQ(span, -TimeSpan(1, 2, 3, 4) - TimeSpan::FromMilliseconds(500));
  EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()),
            std::tuple(-1, -2, -3, -4));
}

}  // namespace
}  // namespace ladle::base
