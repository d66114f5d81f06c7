// The sign-in's claims: only today's day, once, stored with what it gave.
#include "progression/sign_in/sign_in_claims.h"

#include <gtest/gtest.h>

#include "core/records/bean_player.h"
#include "support/test_game.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

test::GameSetup ThreeDays() {
  return {.now = {2024, 1, 3, 20, 55},
          .tables = {
              {"SignIn/SignIn", test::TableFile("Group RewardType RewardValue / 1 1 20 / 2 1 30 / 3 0 5")}}};
}

TEST(SignInClaims, TakesTodaysDayOnceAndKeepsItWithItsGems) {
  test::TestGame game(ThreeDays());
  EXPECT_FALSE(ClaimSignIn(2));  // not today's
  ASSERT_TRUE(ClaimSignIn(1));
  EXPECT_FALSE(ClaimSignIn(1));
  EXPECT_FALSE(ClaimSignIn(2));  // tomorrow's
  EXPECT_EQ(TimeToNextSignIn(), base::TimeSpan(3, 5, 0));
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::PlayerGems(), 20);
  EXPECT_EQ(DataMgr::beanPlayer().SignInDay(), 1);
  EXPECT_FALSE(ClaimableSignInDay());

  // Five days later the programme has waited, and the next midnight is the one to count to.
  game.RestartAt({2024, 1, 8, 9, 30});
  DataMgr::beanPlayer().CheckSignInNewDay();
  EXPECT_EQ(ClaimableSignInDay(), 2);
  ASSERT_TRUE(ClaimSignIn(2));
  EXPECT_EQ(TimeToNextSignIn(), base::TimeSpan(14, 30, 0));
  EXPECT_EQ(DataMgr::PlayerGems(), 50);
}

}  // namespace
}  // namespace ladle::progression
