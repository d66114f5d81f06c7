#include "progression/staff/special_worker_window.h"

#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/tables/data_worker.h"
#include "progression/road/road_test.h"
#include "store/register.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

// The shipped levels: walking speed +30, cooking speed +60, profit +100 with a worker, ... The levels are
// the store's products.
class SpecialWorkerWindowTest : public test::RoadTest {
 protected:
  SpecialWorkerWindowTest() {
    store::RegisterStore();
    LoadRestaurant();
    MakeWindow("SpecialWorkerWindow");
    core::Open(core::SpecialWorkerRequest{});
    Settle();
  }

  std::vector<bool> AbilitiesShown() const {
    std::vector<bool> shown;
    for (int line = 0; line < 6; ++line) shown.push_back(Shows("viewInfo1/ability_" + std::to_string(line)));
    return shown;
  }
};

TEST_F(SpecialWorkerWindowTest, ShowsTheAbilitiesOfTheLevelsReachedAndTheirWorkers) {
  EXPECT_EQ(TextOf("tWorkerLv"), "Level 1");
  EXPECT_THAT(AbilitiesShown(), testing::ElementsAre(true, false, false, false, false, false));
  EXPECT_EQ(TextOf("viewInfo1/tAbillity_0"), "Walking speed +30%");
  EXPECT_TRUE(Shows("btFree"));
  EXPECT_FALSE(Shows("btAds"));
  // Without the vault's longer calls, the first layout; the day's calls are told beside the free one.
  EXPECT_FALSE(Shows("viewInfo2"));
  EXPECT_EQ(TextOf("tCount"), "(5/5)");
  EXPECT_TRUE(Shows("tCount"));

  DataMgr::beanPlayer().SetSpecialWorkerLv(2);
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::UpgradeWorker);
  EXPECT_EQ(TextOf("tWorkerLv"), "Level 3");
  EXPECT_THAT(AbilitiesShown(), testing::ElementsAre(true, true, true, false, false, true));
  EXPECT_EQ(TextOf("viewInfo1/tAbillity_2"), "Profit +100%");
  EXPECT_EQ(TextOf("viewInfo1/tAbillity_5"), "Extra staff +1");
  EXPECT_EQ(DataMgr::dataWorker().GetWorkerNum(), 1);

  // The panel of every level shows them all, and the two levels that add a worker.
  window->Find<ViewUpgradeToMaxCtr>("viewPurchaseUpgradeToMax").ShowWindow();
  EXPECT_EQ(TextOf("viewPurchaseUpgradeToMax/tAbillity_4"), "Profit +200%");
  EXPECT_EQ(TextOf("viewPurchaseUpgradeToMax/tAbillity_5"), "Extra staff +2");
}

}  // namespace
}  // namespace ladle::progression
