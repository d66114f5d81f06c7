/*
 * Leaves a single claim open in the day's tasks, opens the window, presses that claim and compares
 * the finish-all row before and after. The beans are edited in place through the reference from
 * TaskMgr, before the window is opened to show them.
 */
#include "progression/tasks/task_window.h"

#include "core/guide/guide_flags.h"
#include "core/requests/feature_requests.h"
#include "core/tasks/task_mgr.h"
#include "engine/ui/button.h"
#include "inventory/rewards/register.h"
#include "progression/road/road_test.h"

namespace ladle::progression {
namespace {

using core::TaskMgr;
using core::TaskStatus;

class TaskWindowTest : public test::RoadTest {
 protected:
  TaskWindowTest() {
    inventory::RegisterRewards();
    LoadRestaurant();
    core::guide::GuideTask.Set(1);
    MakeWindow("TaskWindow");
  }

  bool CanPress(std::string_view button) const {
    return Shows(button) && window->Find<engine::Button>(button).IsInteractable();
  }
};

// With nothing else going on, the claim that finishes the day's tasks makes its finish-all row claimable.
TEST_F(TaskWindowTest, TheLastClaimOfTheDayCompletesTheFinishAllRowAtOnce) {
  std::vector<core::BeanTask>& tasks = TaskMgr::dailyTaskBeans();
  ASSERT_EQ(tasks.front().type, core::TaskType::Header);
  // The header bean counts the others. With 6 beans there are 5 tasks, 4 of them claimed, so the
  // row starts at "4/5".
  tasks.front().progress = static_cast<int>(tasks.size()) - 2;
  // Starts at 1 to leave the header's own status alone.
  for (std::size_t i = 1; i < tasks.size(); ++i) tasks[i].status = TaskStatus::Claimed;
  tasks.back().status = TaskStatus::Completed;
  const std::string last = "ItemTask_" + std::to_string(tasks.back().id);
  core::Open(core::TaskRequest{});
  Settle();
  const std::string count = std::to_string(tasks.size() - 1);
  EXPECT_EQ(TextOf("itemDailyFinish/iProgress/tValue"), std::to_string(tasks.size() - 2) + "/" + count);
  EXPECT_FALSE(CanPress("itemDailyFinish/btGet"));

  // No Settle follows here, since the row must change with the claim.
  Press(last + "/btGet");
  EXPECT_EQ(TextOf("itemDailyFinish/iProgress/tValue"), count + "/" + count);
  EXPECT_TRUE(CanPress("itemDailyFinish/btGet"));
  EXPECT_TRUE(Shows("goDailyRedDot"));
}

}  // namespace
}  // namespace ladle::progression
