/*
 * Opens boxes from stock, as grants and through the free-box button, and checks that the loot is
 * rolled and stored before a window shows it. OpenBox needs someone to answer OpenBoxRequest; the
 * window then draws the boxes one by one with NextBoxToReveal, queued ones first and held ones
 * after. OpenAllBoxes does without a window and returns the whole loot at once. Tests that check
 * storage kill the game and start it again, so that what they read comes from the save.
 */
#include "core/boxes/box_opening.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/boxes/box_queue.h"
#include "core/boxes/box_roll.h"
#include "core/boxes/equip_grants.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_player.h"
#include "core/requests/equip_requests.h"
#include "core/requests/requests.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/rows/equip_rows.h"
#include "support/log_capture.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

test::GameSetup WithBoxes() {
  test::GameSetup setup;
  // Small pools make the outcomes predictable. Whisk is the one Rare item, and Crown the one of
  // quality 3; both start at -1, as blueprints. The Guild item has 110, the club box's code, in
  // CanUse, which keeps it for that box. Cap has 0 there and is not drawn.
  setup.tables["Equip/Equip"] = test::TableFile(R"(
    Group Name   Type InitLv Quality CanUse
    0     Cap    0    0      0       0
    1     Toque  0    0      0       1
    2     Smock  1    0      0       1
    3     Whisk  2    -1     1       1
    4     Crown  0    -1     3       1
    5     Guild  0    0      5       110
    1000  Egg    3    -1     0       1)");
  // Each row puts its whole 100 on one quality, so chance cannot change the quality, only which
  // item of it comes. Boxes with two rows are looked up by whether the pet is unlocked; the pet
  // box has a row for the unlocked state alone.
  setup.tables["Equip/EquipBox"] = test::TableFile(R"(
    Group unlockPet Num CommonRate RareRate MythicRate eggCommonRate petFoodRate
    103   0         2   100        0        0          0             0
    103   1         2   100        0        0          0             0
    104   0         3   0          100      0          0             0
    105   0         1   100        0        0          0             0
    110   0         1   0          0        100        0             0
    110   1         1   0          0        100        0             0
    111   1         3   0          0        0          100           0
    112   0         2   100        0        0          0             0)");
  return setup;
}

class BoxOpeningTest : public ::testing::Test {
 protected:
  // At 2 the tutorial is over. Otherwise the first box opened would give the tutorial item in
  // place of a rolled one.
  void SetUp() override { guide::GuideOpenBox.Set(2); }
  void AnswerBoxes() {
    // Takes the part of the box window. Without this handler OpenBox refuses, which the first test
    // below relies on.
    answer_ = HandleRequest<OpenBoxRequest>(
        [this](const OpenBoxRequest& request) { shown.push_back(request.type); });
  }
  // Beside the starting item.
  static int Items() { return static_cast<int>(DataMgr::beanEquip().GetAllEquipBeans().size()) - 1; }
  // Skips the starting item as Items() does: Id(0) is the second entry of the record. An index
  // past the end fails through at().
  static int Id(int item) { return DataMgr::beanEquip().GetAllEquipBeans().at(item + 1)->id; }

  test::TestGame game{WithBoxes()};
  std::vector<BoxType> shown;

 private:
  base::Subscription answer_;
};

TEST(BoxRollTest, TheFirstRunningSumAboveTheRollWinsAndAShortfallRepeatsThePreviousOutcome) {
  struct Case {
    std::vector<double> odds;
    double roll;
    int previous;
    int outcome;
  };
  // A sum equal to the roll does not win: with {50, 50} a roll of 50 passes the first sum, 50, and
  // stops at the second, 100. A roll of 100 finds no sum above it and keeps the previous outcome,
  // 3. In the same way {30, 30} ends at 60, below 70.
  const std::vector<Case> cases{
      {{50, 50}, 0, 3, 0},  {{50, 50}, 50, 3, 1}, {{50, 50}, 100, 3, 3},
      {{30, 30}, 70, 4, 4}, {{0, 100}, 0, 0, 1},  {{}, 10, 2, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(RollOutcome(c.odds, c.roll, c.previous), c.outcome) << c.roll;
}

TEST_F(BoxOpeningTest, WithNoBoxWindowNothingIsTakenOrClaimed) {
  DataMgr::SetBoxNum(BoxType::SmallBox, 1);
  EXPECT_FALSE(OpenBox(BoxType::SmallBox, BoxFrom::Stock));
  EXPECT_FALSE(DataMgr::ClickAdsFreeBox(/*isFree=*/true));
  DataMgr::OpenBox(/*isMainButton=*/true);
  EXPECT_EQ(DataMgr::BoxNum(BoxType::SmallBox), 1);
  // The refused claim must not use up the day's free box either.
  EXPECT_EQ(DataMgr::beanPlayer().AdsFreeBoxTimes(), kFreeBoxUntouched);
  EXPECT_EQ(Items(), 0);
}

TEST_F(BoxOpeningTest, TheFirstBoxIsTakenRolledAndStoredAtOnceAndYieldsTheTutorialItem) {
  AnswerBoxes();
  guide::GuideOpenBox.Set(0);
  DataMgr::SetBoxNum(BoxType::SmallBox, 1);
  DataMgr::OpenBox(/*isMainButton=*/true);
  game.Kill();
  game.Start();

  EXPECT_EQ(DataMgr::BoxNum(BoxType::SmallBox), 0);
  // The row grants two items, and the tutorial item is one of them rather than a third.
  ASSERT_EQ(Items(), 2);
  EXPECT_EQ(Id(0), 2);  // the second Common wearable
  EXPECT_EQ(guide::GuideOpenBox.Get(), 2);
  EXPECT_EQ(shown, std::vector{BoxType::SmallBox});
}

TEST_F(BoxOpeningTest, BoxesOfOneGrantAreAllRevealedQueuedOnesBeforeHeldOnes) {
  AnswerBoxes();
  DataMgr::SetBoxNum(BoxType::SmallBox, 1);
  ASSERT_TRUE(OpenBox(BoxType::BigBox, BoxFrom::AtOnce));
  ASSERT_TRUE(OpenBox(BoxType::GuildBox, BoxFrom::AtOnce));
  // No pet box is held, so opening one from stock is refused and adds nothing to the queue.
  EXPECT_FALSE(OpenBox(BoxType::PetBox, BoxFrom::Stock));

  std::vector<BoxType> revealed;
  while (const auto box = NextBoxToReveal()) revealed.push_back(box->type);
  EXPECT_EQ(revealed, (std::vector{BoxType::BigBox, BoxType::GuildBox, BoxType::SmallBox}));
  // Three from the big box, one from the club's, two from the small one. The items are stored in
  // that order, so the fourth, Id(3), is the club's.
  EXPECT_EQ(Items(), 3 + 1 + 2);
  EXPECT_EQ(Id(3), 5);  // the club's own Mythic pool
  EXPECT_EQ(DataMgr::BoxNum(BoxType::SmallBox), 0);
}

TEST_F(BoxOpeningTest, TheSignInsRareItemFollowsTheTutorialItemAndCarriesOnToTheNextBox) {
  AnswerBoxes();
  guide::GuideOpenBox.Set(-1);
  // The free box holds a single item and the tutorial item takes that place, so the promised Rare
  // one has to wait. A small box rolls Common alone, so a Rare item in its first place can only
  // have been carried over.
  ASSERT_TRUE(OpenBox(BoxType::FreeBox, BoxFrom::AtOnce, BoxRandomState::FirstRare));
  DataMgr::SetBoxNum(BoxType::SmallBox, 1);
  ASSERT_TRUE(NextBoxToReveal());
  const auto next = NextBoxToReveal();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->loot[0].row->Group, 3);  // the Rare item, here a blueprint
  EXPECT_EQ(next->loot[0].item->lv, -1);
  EXPECT_EQ(next->loot[1].row->Quality, EquipQuality::Common);
  EXPECT_EQ(Boxes().leftover, BoxRandomState::Plain);
}

TEST_F(BoxOpeningTest, TheSignInsRareItemCarriesOnToABoxQueuedBehindIt) {
  AnswerBoxes();
  guide::GuideOpenBox.Set(-1);
  ASSERT_TRUE(OpenBox(BoxType::FreeBox, BoxFrom::AtOnce, BoxRandomState::FirstRare));
  // Unlike the test above, the second box is already queued before the first is revealed, and it
  // must still get the Rare item.
  ASSERT_TRUE(OpenBox(BoxType::SmallBox, BoxFrom::AtOnce));
  ASSERT_TRUE(NextBoxToReveal());
  const auto queued = NextBoxToReveal();
  ASSERT_TRUE(queued);
  EXPECT_EQ(queued->loot[0].row->Group, 3);
  EXPECT_EQ(queued->loot[1].row->Quality, EquipQuality::Common);
  EXPECT_EQ(Boxes().leftover, BoxRandomState::Plain);

  // Once used, or with nothing waiting, a box rolls plainly.
  ASSERT_TRUE(OpenBox(BoxType::SmallBox, BoxFrom::AtOnce));
  EXPECT_EQ(NextBoxToReveal()->loot[0].row->Quality, EquipQuality::Common);
}

TEST_F(BoxOpeningTest, PetAndSummerBoxesEndWithFoodAndOxygen) {
  AnswerBoxes();
  guide::GuidePet1Unlock.Set(1);
  ASSERT_TRUE(OpenBox(BoxType::PetBox, BoxFrom::AtOnce));
  const auto pet = NextBoxToReveal();
  // The count of 3 includes the food: two eggs, then the food in the last place.
  ASSERT_EQ(pet->loot.size(), 3U);
  EXPECT_EQ(pet->loot[0].row->Group, 1000);
  EXPECT_EQ(pet->loot[2].kind, LootKind::PetFood);
  EXPECT_EQ(DataMgr::PlayerPetFoods(), 150);

  // The summer box has a row for the locked state alone, so the flag goes back to 0 first.
  guide::GuidePet1Unlock.Set(0);
  ASSERT_TRUE(OpenBox(BoxType::SummerBox, BoxFrom::AtOnce));
  EXPECT_EQ(NextBoxToReveal()->loot.size(), 1U);  // no event, one item fewer and no oxygen
}

TEST_F(BoxOpeningTest, OpeningAllZeroesEveryCountAndStoresItsLoot) {
  guide::GuidePet1Unlock.Set(1);
  DataMgr::SetBoxNum(BoxType::SmallBox, 2);
  DataMgr::SetBoxNum(BoxType::PetBox, 1);
  DataMgr::SetBoxNum(BoxType::GuildBox, 1);
  guide::GuideOpenBox.Set(0);
  const AllBoxesLoot all = OpenAllBoxes();
  game.Kill();
  game.Start();

  EXPECT_EQ(all.boxes, 4);
  // One from the club's box, two eggs from the pet box, whose third place is food, and two from
  // each of the two small boxes.
  EXPECT_EQ(all.items.size(), 1U + 2 + 2 * 2);
  EXPECT_EQ(all.petFood, 150);
  EXPECT_EQ(DataMgr::AllBoxNum(), 0);
  EXPECT_EQ(Items(), 7);
  EXPECT_EQ(DataMgr::PlayerPetFoods(), 150);
  EXPECT_EQ(guide::GuideOpenBox.Get(), 0);  // no tutorial item
}

TEST_F(BoxOpeningTest, TheFreeBoxIsFreeOnceADayThenTakesAnAdAndAWait) {
  AnswerBoxes();
  BeanPlayer& player = DataMgr::beanPlayer();
  EXPECT_FALSE(DataMgr::ClickAdsFreeBox(/*isFree=*/false));
  ASSERT_TRUE(DataMgr::ClickAdsFreeBox(/*isFree=*/true));
  EXPECT_FALSE(DataMgr::ClickAdsFreeBox(/*isFree=*/true));
  // The free claim moves the count from untouched to 0 and starts no wait; the claim by ad moves
  // it to 1 and does.
  EXPECT_EQ(player.AdsFreeBoxTimes(), 0);
  EXPECT_EQ(player.DtFreeBoxCdTime(), base::DateTime{});

  ASSERT_TRUE(DataMgr::ClickAdsFreeBox(/*isFree=*/false));
  EXPECT_FALSE(DataMgr::ClickAdsFreeBox(/*isFree=*/false));  // waiting
  // Both boxes were claimed before either is revealed, yet each carries the level progress of its
  // own claim.
  const auto first = NextBoxToReveal();
  const auto second = NextBoxToReveal();
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->freeBox->isLvUp);
  EXPECT_TRUE(second->freeBox->isLvUp);  // the second exp of level 0
  EXPECT_EQ(second->freeBox->lv, 1);
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::beanPlayer().AdsFreeBoxTimes(), 1);
  EXPECT_EQ(DataMgr::beanPlayer().AdsFreeBoxLv(), 1);
}

TEST_F(BoxOpeningTest, AnUnknownKindOrItemGrantsNothingAndWarns) {
  AnswerBoxes();
  test::LogCapture log;
  // One warning is expected from each of the three refused calls.
  EXPECT_FALSE(OpenBox(BoxType{113}, BoxFrom::AtOnce));
  EXPECT_TRUE(GrantEquip(999, 1, false).empty());
  EXPECT_FALSE(GrantEquipItem(EquipAttr{.id = 999}));
  EXPECT_EQ(log.Warnings().size(), 3U);
  EXPECT_EQ(Items(), 0);
  EXPECT_TRUE(shown.empty());
}

TEST_F(BoxOpeningTest, GrantsAreStoredBeforeTheirCardsAreAsked) {
  std::vector<GetEquipRequest> cards;
  const base::Subscription answer =
      HandleRequest<GetEquipRequest>([&](const GetEquipRequest& card) { cards.push_back(card); });
  EXPECT_EQ(GrantEquip(1000, 3, false).size(), 3U);
  // Crown is the sole candidate, and its table level is -1. The next call grants the same item
  // without the initial level, so it arrives at 0, ready to wear.
  EXPECT_EQ(GrantRandomEquip(EquipQuality::Legendary, /*atInitialLevel=*/true)->lv, -1);
  EXPECT_EQ(GrantEquip(4, 1, /*atInitialLevel=*/false).front()->lv, 0);
  game.Kill();
  game.Start();

  EXPECT_EQ(Items(), 5);
  // One card for each grant, not for each item: five items, three cards.
  ASSERT_EQ(cards.size(), 3U);
  EXPECT_EQ(cards[0].count, 3);
  EXPECT_EQ(cards[1].equipId, 4);
}

}  // namespace
}  // namespace ladle::core
