// The rows that grant rewards, over the game's own tables, and the ad track's window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_pass.h"
#include "core/records/bean_player.h"
#include "core/requests/feature_requests.h"
#include "core/tasks/task_mgr.h"
#include "engine/draw/label.h"
#include "engine/ui/button.h"
#include "inventory/rewards/item_pass_ctr.h"
#include "inventory/rewards/item_task_ctr.h"
#include "inventory/rewards/register.h"
#include "inventory/rewards/reward_base.h"
#include "shell/shell_test.h"
#include "support/box_window.h"
#include "support/native_spy.h"

namespace ladle::inventory {
namespace {

using core::DataMgr;
namespace guide = core::guide;

class RewardRowsTest : public test::ShellTest {
 protected:
  // Rows are made by tag name in the tests, so their types are registered first.
  RewardRowsTest() { RegisterRewards(); }

  void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

  // A short run after the tap lets the row take in the claim before it is checked or pressed
  // again.
  void Press(engine::Node& row, std::string_view button) {
    Tap(row.Find(button));
    game.Run(0.1);
  }
  static bool Shows(engine::Node& row, std::string_view name) { return row.Find(name).IsActiveInHierarchy(); }
  static std::string TextOf(engine::Node& row, std::string_view label) {
    return row.Find<engine::Label>(label).Text();
  }
};

TEST_F(RewardRowsTest, TheDailyTaskOfFourHundredDishesOpensASmallBoxOnce) {
  guide::GuideTask.Set(1);
  // This is a reference to the manager's own list, so the assignment below replaces the day's
  // tasks for the whole game and not just for the row.
  std::vector<core::BeanTask>& tasks = core::TaskMgr::dailyTaskBeans();
  tasks = {
      {.id = 0, .type = core::TaskType::Header},
      {.id = 7, .type = core::TaskType::CookDish, .progress = 400, .status = core::TaskStatus::Completed}};
  // Made before the presses, so that it records every box that they show.
  const test::BoxWindow boxes;
  engine::Node& row = Make("<ItemTaskCtr/>");
  row.Get<ItemTaskCtr>()->SetData(core::TaskList::Daily, tasks[1]);
  game.Run(0.1);
  EXPECT_EQ(TextOf(row, "iProgress/tValue"), "400/400");
  EXPECT_EQ(TextOf(row, "itemTaskReward/goIcon/tValue"), "x1");

  Press(row, "btGet");
  // The task is already claimed by now, so this press must not open a second box.
  Press(row, "btGet");
  EXPECT_THAT(boxes.shown, testing::ElementsAre(core::BoxType::SmallBox));
  // The box was opened at once and is not also left in the player's stock.
  EXPECT_EQ(DataMgr::BoxNum(core::BoxType::SmallBox), 0);
  EXPECT_TRUE(Shows(row, "goTaskDone") && !Shows(row, "btGet"));
  // The header entry at the front of the list counts the claimed tasks: it rises to 1 and the
  // second press leaves it there.
  EXPECT_EQ(core::TaskMgr::dailyTaskBeans().front().progress, 1);
}

TEST_F(RewardRowsTest, TheFirstPassLevelPaysGemsFreeAndItsItemOnceTheGoldPassIsBought) {
  // Catches the tips that the game asks the platform to show, so the refused press on the gold
  // side can be checked.
  const test::NativeSpy spy;
  // Level 1 is reached, which makes its free reward claimable from the start.
  DataMgr::beanPass().GetCurrBuyState()->passLv = 1;
  guide::GuidePass.Set(1);
  engine::Node& row = Make("<ItemPassCtr/>");
  auto& pass = *row.Get<ItemPassCtr>();
  pass.SetData(1, /*isLast=*/false);
  // The first level has no line leading up to it, and the line down from it is drawn as unlocked
  // because the level is reached.
  EXPECT_TRUE(Shows(row, "iLvBdFirst") && !Shows(row, "iPUpLockLine") && Shows(row, "iPDownUnlockLine"));
  EXPECT_TRUE(Shows(row, "goGuideArrow") && Shows(row, "iGoldLock") && pass.CanGet());

  Press(row, "btFree");
  EXPECT_EQ(DataMgr::PlayerGems(), 5);
  // The claim moves the guide on from 1 to 2, and the arrow goes with it.
  EXPECT_EQ(guide::GuidePass.Get(), 2);
  EXPECT_TRUE(Shows(row, "goFreeGet") && !Shows(row, "goGuideArrow"));

  // Without the gold pass the press gives only a tip, and no item 300 is granted.
  Press(row, "btGold");
  EXPECT_THAT(spy.tips, testing::ElementsAre("k_unlockGoldPassInfo"));
  EXPECT_TRUE(DataMgr::beanEquip().GetEquipsBeanBy(300).empty());
  DataMgr::beanPass().SetCurrPassBuy();
  // The purchase changes only the record here, so the row is told to redraw before its gold side
  // is checked.
  pass.UpdateHud();
  EXPECT_TRUE(!Shows(row, "iGoldLock") && Shows(row, "goGoldClaim"));
  Press(row, "btGold");
  const core::EquipItems items = DataMgr::beanEquip().GetEquipsBeanBy(300);
  // An assertion and not an expectation, since front() on an empty list would be undefined.
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items.front()->lv, 0);
  // With both sides claimed, nothing is left to get at this level.
  EXPECT_TRUE(Shows(row, "goGoldGet") && !pass.CanGet());
}

// The player has no pass progress here, so level 15 is ahead of it. As the last row it draws no
// line downwards, and its free button is neither offered nor pressable.
TEST_F(RewardRowsTest, ALaterLevelAheadOfTheProgressIsShadedAndShut) {
  engine::Node& row = Make("<ItemPassCtr/>");
  row.Get<ItemPassCtr>()->SetData(15, /*isLast=*/true);
  EXPECT_TRUE(Shows(row, "iLvBdLast") && Shows(row, "iPUpLockLine") && !Shows(row, "iPDownLockLine"));
  EXPECT_TRUE(Shows(row, "goMask") && !Shows(row, "iLineCurr") && !Shows(row, "goFreeClaim"));
  EXPECT_FALSE(row.Find<engine::Button>("btFree").IsInteractable());
}

TEST_F(RewardRowsTest, AnItemsQualityFitsItsStripInEveryLanguage) {
  using enum core::GameLanguage;
  engine::Node& row = Make("<ItemPassCtr/>");
  row.Get<ItemPassCtr>()->SetData(1, /*isLast=*/false);
  for (const core::GameLanguage language : {English, ChineseSimplified, ChineseTraditional, French, German,
                                            Spanish, Portuguese, Italian, Russian, Japanese, Korean}) {
    // The row is made once, before the loop, and no frame is run between the change of language
    // and the reading, so the label must follow the language by itself.
    DataMgr::SetGameLanguage(language);
    auto& quality = row.Find<engine::Label>("itemGoldReward/goEquip/tQuality");
    // Text keys begin with k_, so a text that still does so was not translated.
    EXPECT_FALSE(quality.Text().starts_with("k_") || quality.Overflows()) << quality.Text();
  }
}

TEST_F(RewardRowsTest, ASlotShowsItsCodesCountOrItsItem) {
  engine::Node& node = Make("<RewardSlot/>");
  auto& slot = *node.Get<RewardBase>();
  struct Case {
    int code;
    double value;
    const char* count;
  };
  // The expected text shows how a code treats its value: 5 reads 30 as minutes, 13 reads 1.5 as a
  // factor and 8 shows no count. Code 0 shows x135 for a value of 0, so its count is not the value
  // passed in.
  for (const Case& c : {Case{0, 0, "x135"}, Case{1, 5, "x5"}, Case{5, 30, "30m"}, Case{13, 1.5, "1.5x"},
                        Case{16, 3, "x3"}, Case{8, 1, ""}}) {
    slot.SetData(static_cast<core::RewardType>(c.code), c.value);
    EXPECT_TRUE(Shows(node, "goReward") && !Shows(node, "goEquip")) << c.code;
    EXPECT_EQ(TextOf(node, "goReward/tValue"), c.count) << c.code;
  }
  // For a given item the value is the item's id in the table, not a count.
  slot.SetData(core::RewardType::GivenEquip, 300);
  EXPECT_TRUE(Shows(node, "goEquip") && !Shows(node, "goReward"));
  EXPECT_EQ(TextOf(node, "goEquip/tQuality"), "Legendary");
  // Neither an unknown code nor an item that the table lacks shows anything.
  for (const auto& [code, value] : {std::pair(25, 1), std::pair(-1, 1), std::pair(10, 9999)}) {
    // The slot still shows the item from above when the first of these arrives, so that case also
    // checks that old content is cleared.
    slot.SetData(static_cast<core::RewardType>(code), value);
    EXPECT_FALSE(Shows(node, "goReward") || Shows(node, "goEquip")) << code;
  }
}

}  // namespace
}  // namespace ladle::inventory
