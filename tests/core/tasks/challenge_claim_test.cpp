/*
 * Takes one challenge from too little progress to a paid claim and on through a restart. The claim
 * grants the boxes, sends one of them to the box window's request handler and marks the task as
 * claimed, and that stored mark is what refuses a second claim.
 */
#include <gtest/gtest.h>

#include "core/data/data_mgr.h"
#include "core/requests/box_requests.h"
#include "core/tasks/challenge_event_mgr.h"
#include "support/event_play.h"

namespace ladle::core {
namespace {

TEST(ChallengeClaim, BoxesAreGrantedAndOneOpensAtOnceAndOnlyOnce) {
  // Wednesday: open 6 boxes for 2 small boxes; serve 3 orders for 20 gems.
  test::EventPlay game(
      test::January(3),
      {{"ChallengeTask/ChallengeTask",
        test::TableFile("Group TaskType TaskValue RewardType RewardValue / 0 7 6 2 2 / 1 1 3 1 20")}});
  std::vector<BoxType> opened;
  // Stands for the box window: without a handler there would be nothing to open a box at once.
  const auto boxWindow =
      HandleRequest<OpenBoxRequest>([&](const auto& request) { opened.push_back(request.type); });
  DataMgr::SetCurrScene(3);  // The challenge is for those who have come this far.
  EXPECT_FALSE(ChallengeEventMgr::Claim(0)) << "not yet done";
  // Exactly the 6 the row asks for, so the limit itself counts as done.
  ChallengeEventMgr::UpdateChallengeTask(TaskType::OpenBox, 6, false, true);
  ASSERT_EQ(ChallengeEventMgr::GetChallengeTaskBean(0)->status, TaskStatus::Completed);

  const std::optional<TaskClaim> claim = ChallengeEventMgr::Claim(0);
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->type, TaskRewardType::SmallBox);
  EXPECT_TRUE(claim->boxOpened);
  // 2 granted, 1 opened.
  EXPECT_EQ(DataMgr::BoxNum(BoxType::SmallBox), 1);
  EXPECT_EQ(opened, std::vector{BoxType::SmallBox});
  EXPECT_EQ(ChallengeEventMgr::GetChallengeTaskBean(0)->status, TaskStatus::Claimed);

  game.Kill();
  game.Start();
  EXPECT_FALSE(ChallengeEventMgr::Claim(0));
  EXPECT_EQ(DataMgr::BoxNum(BoxType::SmallBox), 1);
  // The refused claim sent no second request either.
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace ladle::core
