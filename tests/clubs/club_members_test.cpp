#include "clubs/windows/club_members.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace ladle::clubs {
namespace {

// Another member's profile is input: a sex that is not a whole number is left out, and the rest of the row
// stays.
TEST(ClubMembers, AProfilesBadFieldIsLeftOutAlone) {
  const std::string hat = R"({\"id\":1,\"lv\":2,\"quality\":1,\"type\":0})";
  for (const char* sex : {"1.5", "1e40", "\"he\"", "null"}) {
    SCOPED_TRACE(sex);
    const auto profile = base::Json::TryParse(fmt::format(R"({{"sex":{},"hat":"{}"}})", sex, hat));
    ASSERT_TRUE(profile);
    const core::BeanHelper avatar = AvatarOf("Ada", profile);
    EXPECT_EQ(avatar.sex, 0);
    ASSERT_TRUE(avatar.hat);
    EXPECT_EQ(avatar.hat->lv, 2);
  }
  EXPECT_EQ(AvatarOf("Ada", base::Json::TryParse(R"({"sex":1})")).sex, 1);
}

// A number that the reader takes but that no double holds, such as 1e-400, leaves out the endless level
// alone.
TEST(ClubMembers, AProfilesUnreadableNumberLeavesOutItsPart) {
  test::TestGame game;
  const std::string city = CityText(base::Json::TryParse(R"({"cc":3,"es":1,"el":2})"));
  EXPECT_EQ(CityText(base::Json::TryParse(R"({"cc":3,"es":1e-400,"el":2})")),
            city.substr(0, city.find(" / ")));
  EXPECT_NE(city.find(" / "), std::string::npos);
}

}  // namespace
}  // namespace ladle::clubs
