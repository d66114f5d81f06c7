// The helper's lists, paid for by ad or gems, and the gems of the players who hired the player.
#include "progression/staff/helper_hiring.h"

#include <gtest/gtest.h>

#include "core/records/bean_player.h"
#include "core/staff/helper_mgr.h"
#include "progression/staff/invite_rewards.h"
#include "support/test_game.h"

namespace ladle::progression {
namespace {

using core::DataMgr;
using core::HelperMgr;
using core::HireState;

void DrawList() { DataMgr::helperMgr().CheckTime(false); }

TEST(HelperHiring, ARefreshByGemsIsPaidAndRefillsTheAdRefreshes) {
  test::TestGame game;
  ASSERT_EQ(HelperMgr::HelperState(), HireState::Choosing);
  ASSERT_TRUE(RefreshHelpersByAd());
  DrawList();
  EXPECT_EQ(HelperMgr::RefreshHelperCount.Get(), 2);

  DataMgr::SetPlayerGems(4);
  EXPECT_FALSE(RefreshHelpersByGems());
  EXPECT_EQ(HelperMgr::HelperState(), HireState::Choosing);
  DataMgr::SetPlayerGems(12);
  ASSERT_TRUE(RefreshHelpersByGems());
  EXPECT_FALSE(RefreshHelpersByGems());  // the list is not drawn yet
  EXPECT_EQ(HelperMgr::RefreshHelperCountTotal.Get(), 2);
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::PlayerGems(), 7);
  EXPECT_EQ(HelperMgr::HelperState(), HireState::Choosing);  // drawn as the game starts
  EXPECT_EQ(HelperMgr::RefreshHelperCount.Get(), 3);

  HelperMgr::RefreshHelperCount.Set(0);
  EXPECT_FALSE(RefreshHelpersByAd());
  ASSERT_TRUE(InviteHelper(DataMgr::helperMgr().helpers().front()));
  EXPECT_EQ(HelperMgr::RefreshHelperCountTotal.Get(), 0);
  EXPECT_FALSE(InviteHelper({}));  // one at a time
  DataMgr::SetPlayerGems(12);
  EXPECT_FALSE(RefreshHelpersByGems());  // not while one is hired
}

TEST(InviteRewards, AShowingPaysItsOwnSixRowsOnceAndOutlivesACrashUntilItCloses) {
  test::TestGame game;
  InviteRewards rewards;
  while (!rewards.Draw()) {
  }
  ASSERT_EQ(rewards.rows().size(), 6u);
  EXPECT_EQ(rewards.Claim(1), 1);
  EXPECT_EQ(rewards.Claim(1), 0);
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::PlayerGems(), 1);
  ASSERT_TRUE(InviteRewards::IsWaiting());
  InviteRewards again;
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.rows().size(), 6u);
  EXPECT_EQ(again.rows()[0].player.name, rewards.rows()[0].player.name);
  EXPECT_TRUE(again.rows()[1].claimed);
  EXPECT_EQ(again.Claim(1), 0);
  EXPECT_EQ(again.Claim(4), 1);
  game.Kill();
  game.Start();
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.ClaimRest(), 4);
  EXPECT_EQ(again.ClaimRest(), 0);
  EXPECT_EQ(again.Claim(0), 0);
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::PlayerGems(), 6);
  EXPECT_FALSE(InviteRewards::IsWaiting());
  EXPECT_FALSE(again.Load());

  // A showing that nobody hired pays nothing, stores nothing, whatever came before.
  while (rewards.Draw()) {
    rewards.ClaimRest();
  }
  EXPECT_TRUE(rewards.rows().empty());
  EXPECT_FALSE(InviteRewards::IsWaiting());
  EXPECT_EQ(rewards.ClaimRest(), 0);
}

}  // namespace
}  // namespace ladle::progression
