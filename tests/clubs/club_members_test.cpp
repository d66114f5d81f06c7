#include "clubs/windows/club_members.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ladle::clubs
