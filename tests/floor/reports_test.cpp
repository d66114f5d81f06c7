// What the floor tells the rest of the game: task progress, analytics, prompts and the rewards of each mode.
#include <map>

#include "core/guide/guide_flags.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tasks/task_mgr.h"
#include "floor/rules/machine_rules.h"
#include "floor/seats/tip_ctr.h"
#include "sample_restaurant.h"
#include "support/event_play.h"
#include "support/native_spy.h"

namespace ladle::floor {
namespace {

using Reports = test::SampleRestaurant;
using testing::Contains;
using testing::HasSubstr;

TEST_F(Reports, EachDeedCountsOnceTowardsItsTask) {
  core::guide::GuideTask.Set(1);
  OpenDesks(test::kTable);
  // Of the 15 gold, 5 pay for the machine, and the 10 left are the price of its one upgrade to the
  // last level.
  SetGold(15);
  Open();
  Map().GetMachine(0)->ClickUnlock();
  Map().UnwrapAll();
  // An amount other than 10 means that the first payment is in; stopping there keeps cooked dishes
  // and completed orders at one.
  RunUntil([] { return Gold() != "10"; });
  Map().GetMachine(0)->ClickUpgrade();
  TipCtr& pile = *All<TipCtr>().front();
  pile.AddTip(Long3(3));
  pile.Click_GetTip();
  // The second click finds an empty pile and must not count as another tip collected.
  pile.Click_GetTip();

  using enum core::TaskType;
  std::map<core::TaskType, int> progress;
  for (const core::BeanTask& task : core::TaskMgr::dailyTaskBeans()) progress[task.type] = task.progress;
  for (const core::TaskType deed : {Activate, CookDish, CompleteOrder, MachineMax, CollectTip}) {
    EXPECT_EQ(progress[deed], 1) << static_cast<int>(deed);
  }
}

TEST_F(Reports, ParticularMachinesAskForAReviewAndReportTheirStars) {
  test::NativeSpy spy;
  SetGold(100);
  UnlockMachine(0);
  UnlockMachine(1);
  EXPECT_EQ(core::guide::GuideComment.Get(), 0);
  UnlockMachine(2);
  EXPECT_EQ(core::guide::GuideComment.Get(), 1);

  UpgradeMachine(1);
  EXPECT_THAT(spy.Take("OnAdjustEvent"), Contains(HasSubstr("ll0101")));
  // The 3 gems come from the level 2 row of the sample's Food sheet.
  EXPECT_THAT(spy.Take("Event_gem_get"), testing::ElementsAre(HasSubstr("upgrade_machine|3")));
  EXPECT_EQ(spy.Take("Event_starup").size(), 1u);
  EXPECT_EQ(spy.notices[ChangeNotifys::MachineMax], 1);
}

TEST(SummerMachines, CostMoreExceptTheFirstAndTheirStarsBringOxygenInsteadOfPassExperience) {
  test::EventPlay game(test::January(9));
  game.Enter();
  ASSERT_EQ(DataMgr::gameMode(), core::GameMode::Summer);
  ASSERT_EQ(DataMgr::GetSceneCoefficient(), 2);

  // In this scene the first machine still costs 5, while its upgrade costs twice 10. Ending at
  // exactly zero rules out a wrong charge either way: a higher one would be refused, a lower one
  // would leave gold over.
  DataMgr::SetPlayerGold(Long3(5 + 2 * 10));
  const int oxygen = core::SummerEventMgr::SummerOxygenNum();
  EXPECT_TRUE(UnlockMachine(0));
  const std::optional<MachineUpgrade> upgrade = UpgradeMachine(0);
  ASSERT_TRUE(upgrade);
  EXPECT_TRUE(DataMgr::PlayerGold().IsZero());
  EXPECT_EQ(core::SummerEventMgr::SummerOxygenNum(), oxygen + 1);
  EXPECT_FALSE(upgrade->passExp);
}

}  // namespace
}  // namespace ladle::floor
