/*
 * Buys every task type on an open sample restaurant and measures the effect on the floor itself:
 * boxes that appear, staff hired, actor speeds, cooking time and gold earned.
 */
#include "floor/sample_restaurant.h"
#include "floor/staff/player_ctr.h"
#include "progression/upgrades/upgrade_tasks.h"

namespace ladle::progression {
namespace {

class UpgradesOnFloorTest : public test::SampleRestaurant {
 protected:
  // One task of each type, whose group is that type. Every amount is 2.
  UpgradesOnFloorTest() {
    std::string tasks = "Group UpgradeType UpgradeCost UpgreadeNum UpgradeMachineGroup";
    for (int type = 0; type <= 12; ++type)
      tasks += fmt::format(" / {0} {0} 1 2 {1}", type, type == 11 ? -1 : 0);
    // Put in place before LoadChapter, which reads it.
    engine::Assets().Put("Datas/DataChapter_0_2/UpgradeTask.json.gz", test::TableFile(tasks));
    LoadChapter();
    BuyMachines(1);
    Open();
  }

  void Buy(int type) {
    SetGold(1);
    ASSERT_TRUE(BuyUpgradeTask(type));
    // One frame lets the floor act on the purchase. Gold then returns to 0, so that later gold can
    // only be earned.
    Runtime().Frame();
    SetGold(0);
  }

  // By how much buying that task multiplies the figure.
  double Gain(int type, const std::function<double()>& figure) {
    const double before = figure();
    Buy(type);
    return figure() / before;
  }

  static std::function<double()> SpeedOf(const floor::PlayerBase& actor) {
    return [&actor] { return actor.navAgent().GetSpeed(); };
  }
};

TEST_F(UpgradesOnFloorTest, EveryTypeTakesEffect) {
  for (const auto& [type, box] : {std::pair{0, "table/btBox"}, {11, "queue/btBox"}, {12, "annex/btBox"}}) {
    EXPECT_FALSE(IsShown(box)) << box;
    Buy(type);
    EXPECT_TRUE(IsShown(box)) << box;
  }

  const auto& staff = Map().Staff().employeeList();
  for (const int type : {1, 10, 5}) Buy(type);
  // Three hiring types of 2 each make 6. Waiters are hired first and chefs last, hence front() and
  // back() below.
  ASSERT_EQ(staff.size(), 6);
  Map().UnwrapAll();
  RunUntil([] { return !All<floor::GuestBase>().empty(); });

  EXPECT_NEAR(Gain(4, SpeedOf(*staff.front())), 3, 1e-4);
  // Waiter speed bonuses add up rather than multiply: 1 + 2 = 3 after the first task, 1 + 2 + 2 =
  // 5 after this one, a gain of 5/3.
  EXPECT_NEAR(Gain(9, SpeedOf(*staff.front())), 5.0 / 3, 1e-4);
  EXPECT_NEAR(Gain(7, SpeedOf(*staff.back())), 3, 1e-4);
  EXPECT_NEAR(Gain(8, SpeedOf(*All<floor::GuestBase>().front())), 3, 1e-4);
  EXPECT_NEAR(Gain(2, [] { return Map().GetMachine(0)->GetCookingTime(true); }), 0.5, 1e-4);

  Buy(3);
  Buy(6);
  RunUntil([] { return Gold() != "0"; });
  // Both profit tasks double the sale: 12.5 x 2 x 2 = 50.
  EXPECT_EQ(Gold(), "50");  // 12.5 at first
}

}  // namespace
}  // namespace ladle::progression
