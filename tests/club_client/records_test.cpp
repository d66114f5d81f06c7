/*
 * Checks how the records turn into JSON or text and back. Extra data is written in two forms that
 * must read back alike. Content that is broken or incomplete gives false, throws or is kept in
 * part, depending on the record and the fault. The rest covers the count of received help and the
 * printing of season times.
 */
#include <climits>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "club_client/records/dv_message.h"
#include "club_client/records/offline_records.h"
#include "club_client/records/season_records.h"

namespace ladle::club_client {
namespace {

TEST(Records, WriteExtraDataEscapedOrAsHeldAndReadBothBack) {
  const DVHelpMessage help(1, 3, R"({"a":1})");
  EXPECT_EQ(help.content, R"({"type":1,"target":3,"received":0,"extentinfo":"{\\\"a\\\":1}"})");
  EXPECT_EQ(help.ToJsonContent(ExtentsForm::AsHeld),
            R"({"type":1,"target":3,"received":0,"extentinfo":"{\"a\":1}"})");
  for (const ExtentsForm form : {ExtentsForm::Escaped, ExtentsForm::AsHeld}) {
    DVHelpMessage read;
    EXPECT_TRUE(read.ParseJsonContent(help.ToJsonContent(form)));
    // Escaped extra data is still escaped once after the JSON is parsed, while data written as
    // held is already plain. ParseExtentInfo must bring both to the same text.
    read.ParseExtentInfo();
    EXPECT_EQ(read.extentInfo, help.extentInfo);
  }
  EXPECT_EQ(DVSystemMessage("ada", 102, "out", "\"").content,
            R"({"setUserId":"ada","showText":"out","type":102,"extents":"\\\""})");
  EXPECT_EQ((HelpResponse{"m1", 2, "A\"da"}.ToJsonContent()),
            "{\n  \"messageId\": \"m1\",\n  \"count\": 2,\n  \"fname\": \"A\\\"da\"\n}");
}

TEST(Records, KeepWhatTheyCanOfAFaultyContent) {
  DVHelpMessage help;
  EXPECT_FALSE(help.ParseJsonContent("not json"));
  EXPECT_THROW(help.ParseJsonContent(R"({"type":1})"), base::FormatError);

  DVSystemMessage note;
  EXPECT_TRUE(note.ParseJsonContent(R"({"setUserId":"ada","type":101,"showText":"","extents":{}})"));
  // The missing fields make this fail, but the user id is taken over all the same, so a false
  // result does not mean that note is unchanged.
  EXPECT_FALSE(note.ParseJsonContent(R"({"setUserId":"bo"})"));
  EXPECT_EQ(note.setUserid, "bo");

  DVApply2JoinMessage application;
  // Content without a user name is taken as the name itself.
  EXPECT_TRUE(application.ParseJsonContent("{}"));
  EXPECT_EQ(application.userName, "{}");

  GiftsMsg gift;
  EXPECT_TRUE(gift.ParseJSONContent(R"({"fname":"Ada","type":1,"count":"7"})"));
  EXPECT_EQ(gift.count, 7);
  EXPECT_FALSE(gift.ParseJSONContent(R"({"type":1,"count":1})"));
}

TEST(Records, CountHelpUpToTheTargetAndNeverBack) {
  DVHelpMessage help(1, 5, "");
  EXPECT_EQ(help.Receive(4), 4);
  EXPECT_EQ(help.Receive(-2), 0);
  // Only one of the five is left, so one is taken. Adding INT_MAX to the 4 already received before
  // comparing with the target would overflow.
  EXPECT_EQ(help.Receive(INT_MAX), 1);
  EXPECT_EQ(help.Receive(1), 0);
  EXPECT_EQ(help.received, 5);
}

TEST(Records, PrintSeasonTimesAsUtcDates) {
  // 86461 is one day of 86400 seconds plus 61 seconds.
  EXPECT_EQ((SeasonFlagInfo{.flag = 3, .endTime = 86'461}.ToString()),
            "SeasonFlagInfo{flag='3', start_time='0' 日期：1970-01-01 00:00:00, end_time=86461 "
            "日期：1970-01-02 00:01:01}");
}

}  // namespace
}  // namespace ladle::club_client
