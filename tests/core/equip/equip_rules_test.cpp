// Wearing, feeding, forging, merging and hatching, with no window.
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.h"
#include "core/equip/equip_stats.h"
#include "core/equip/feeding.h"
#include "core/equip/forging.h"
#include "core/equip/pet_food.h"
#include "core/equip/pet_merging.h"
#include "core/equip/wearing.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/records/endless_mgr.h"
#include "core/tables/data_equip.h"
#include "core/tasks/task_mgr.h"
#include "support/test_game.h"

namespace ladle::core {
namespace {

using enum EquipType;
using enum EquipQuality;
using testing::ElementsAre;

// Levels need 10, 20 and 30 at Common and twice that at Rare; level 3 is the highest. An egg hatches at 50
// food (Common) or 100 (Rare). An item is worth 10, a blueprint or egg 5; two fuels go with a Common or a
// Rare base, four with an Epic one.
test::GameSetup EquipSetup() {
  const std::string tasks = test::TableFile("Group TaskType TaskValue / 0 -1 3 / 1 10 100");
  return {
      .tables = {{"Equip/Equip", test::TableFile(R"(
        Group Name    Type InitLv Quality CanUse SkillsId         MergeNeed
        0     Cap     0    0      0       1      1,0              -
        1     Beanie  0    0      0       1      1,0;3,2          -
        2     Smock   1    0      0       1      1,0;11,4;3,5     -
        3     Spoon   2    0      0       1      1,0;4,2          -
        4     Horned  0    -1     2       1      1,0              1;1
        5     Ring    5    0      0       1      1,0;3,1          -
        1000  Egg     3    0      0       0      -                -
        1001  RareEgg 3    0      1       0      -                -
        1002  EpicEgg 3    0      2       0      -                -
        2000  Puppy   4    0      0       0      18,5;25,2        -
        2001  Kitten  4    0      0       0      19,7;25,1        -
        2003  Bunny   4    0      1       0      18,3             -
        2004  Piglet  4    0      1       0      21,3             -)")},
                 {"Task/DailyTask", tasks},
                 {"Task/WeeklyTask", tasks}},
      .prepare =
          [] {
            base::Json tiers = base::Json::Array();
            // Each pair is a quality and its number of fuels, used for eggs and pets alike. The
            // first element must spell out std::pair, since the bare braces after it give the list
            // no type to deduce.
            for (const auto& [quality, fuels] : {std::pair(0, 2), {1, 2}, {2, 4}}) {
              tiers.Add(base::Json()
                            .Set("quality", quality)
                            .Set("equipExp", 10)
                            .Set("blueprintExp", 5)
                            .Set("eggExp", 5)
                            .Set("eggMergeQualityNum", fuels)
                            .Set("petMergeQualityNum", fuels));
            }
            engine::Assets().Put("GameAsset/GameSetting.json",
                                 base::Json().Set("equipDataStructs", tiers).ToString());
          },
  };
}

class EquipRules : public testing::Test {
 protected:
  // Type and quality are overwritten from the table row, so a test names the id and just the
  // fields it cares about. The id must be a row of the Equip table, because the looked-up row is
  // read at once.
  EquipItem Add(EquipAttr attr) {
    const GameDatas::Equip& row = *DataMgr::dataEquip().GetEquip(attr.id);
    attr.type = row.Type;
    attr.quality = row.Quality;
    return DataMgr::beanEquip().AddNewEquip(attr);
  }
  // The starter is the Cap, id 0, which a new game holds at the front of the list and wears. It is
  // looked up on each call, so it also gives the reloaded item after a restart.
  static EquipItem Starter() { return DataMgr::beanEquip().GetAllEquipBeans().front(); }
  // Ids come in list order, so a test can check both what is left and where it stands.
  static std::vector<int> Ids() {
    std::vector<int> ids;
    for (const EquipItem& item : DataMgr::beanEquip().GetAllEquipBeans()) ids.push_back(item->id);
    return ids;
  }
  // Counts what the floor is told, from now on; again after a restart.
  void Listen() {
    // Old subscriptions go before new ones are made, so that no notice is counted twice. The
    // handler copies kind because the loop variable is gone by the time a notice arrives.
    heard_.clear();
    subscriptions_.clear();
    for (const ChangeNotifys kind : {ChangeNotifys::EquipChange, ChangeNotifys::EquipHandChange,
                                     ChangeNotifys::PetChange, ChangeNotifys::PetMerge})
      subscriptions_.push_back(ChangeNotify::Subscribe(kind, [this, kind] { heard_.push_back(kind); }));
  }
  int Heard(ChangeNotifys kind) const { return static_cast<int>(std::ranges::count(heard_, kind)); }

  void SetUp() override { Listen(); }

  // Built before SetUp runs, so the game is up when Listen subscribes. It is declared ahead of the
  // subscriptions and is therefore destroyed after them.
  test::TestGame game{EquipSetup()};

 private:
  std::vector<ChangeNotifys> heard_;
  std::vector<base::Subscription> subscriptions_;
};

TEST_F(EquipRules, HatsReplaceTheirKindAndWearingIsTheTutorialsSecondStep) {
  guide::GuideEquip.Set(1);
  const EquipItem beanie = Add({.id = 1});
  // A save may hold a second hat in the first slot.
  const EquipItem stray = Add({.id = 1, .isEquip = EquipSlot::First});
  // Two hats are in the first slot at this point, the starter and the stray. Wearing the beanie
  // clears both, yet the change is announced once.
  ASSERT_TRUE(WearEquip(beanie));
  EXPECT_EQ(beanie->isEquip, EquipSlot::First);
  EXPECT_EQ(Starter()->isEquip, EquipSlot::None);
  EXPECT_EQ(stray->isEquip, EquipSlot::None);
  EXPECT_EQ(guide::GuideEquip.Get(), 2);
  EXPECT_EQ(Heard(ChangeNotifys::EquipChange), 1);

  // The restart reads everything back from the save. A single worn item shows that the removal of
  // both old hats was stored, not only the wearing of the new one.
  game.Kill();
  game.Start();
  EXPECT_EQ(DataMgr::beanEquip().GetEquipHat()->id, 1);
  EXPECT_EQ(DataMgr::beanEquip().GetAllEquips().size(), 1);
}

TEST_F(EquipRules, HandsAndPetsTakeTheFreeSlotAndReplaceByTheSlotRule) {
  struct Case {
    EquipType type;
    bool secondOpen;
    // The numbers are EquipSlot values: 0 not worn, 1 first, 2 second. With both slots open the
    // first two hands take 1 and 2, then the third takes 1 and leaves {0, 2, 1}. With one slot
    // open each item pushes out the one before it, giving {0, 0, 1}.
    std::vector<int> slotsAfterThree;  // of the first, second and third worn
  };
  const Case cases[] = {
      {EquipHand, true, {0, 2, 1}},  // a third hand replaces the first slot
      {EquipHand, false, {0, 0, 1}},
      {EquipPet, true, {1, 0, 2}},  // a third pet replaces the second slot
      {EquipPet, false, {0, 0, 1}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.type));
    // An EndlessCount of 60 opens the second slot for hands and for pets, while 1 leaves it
    // closed.
    EndlessMgr::EndlessCount.Set(test.secondOpen ? 60 : 1);
    EquipItems items;
    for (int i = 0; i < 3; ++i) {
      items.push_back(Add({.id = test.type == EquipHand ? 3 : 2000}));
      ASSERT_TRUE(WearEquip(items.back()));
    }
    std::vector<int> slots;
    for (const EquipItem& item : items) slots.push_back(static_cast<int>(item->isEquip));
    EXPECT_EQ(slots, test.slotsAfterThree);
    // Empties the slots for the next case. Items that were already replaced are passed too, and
    // taking them off does nothing.
    for (const EquipItem& item : items) TakeOffEquip(item);
  }
  // Three put on and the worn taken off, in each case.
  EXPECT_EQ(Heard(ChangeNotifys::EquipHandChange), 9);
  // With two slots there are 3 puts and 2 removals, with one slot 3 and 1, so 9 in all. Taking off
  // the first pet also moves the other one up, and that move sends no notice of its own.
  EXPECT_EQ(Heard(ChangeNotifys::PetChange), 9);
}

TEST_F(EquipRules, TakingTheFirstOfAPairOffMovesTheSecondUp) {
  EndlessMgr::EndlessCount.Set(60);
  const EquipItem first = Add({.id = 3});
  const EquipItem second = Add({.id = 3});
  WearEquip(first);
  WearEquip(second);
  ASSERT_TRUE(TakeOffEquip(first));
  EXPECT_EQ(second->isEquip, EquipSlot::First);
  EXPECT_EQ(DataMgr::beanEquip().GetEquipLeftHand(), second);
  EXPECT_FALSE(DataMgr::beanEquip().GetEquipRightHand());
  // An item that is already off is refused, so a second call neither reports success nor disturbs
  // the item that moved up.
  EXPECT_FALSE(TakeOffEquip(first));
}

TEST_F(EquipRules, RefusesWhatIsNotTheirsToWear) {
  const EquipItem blueprint = Add({.id = 4, .lv = kBlueprintLv});
  const EquipItem egg = Add({.id = 1000});
  // The copy has the same values as an item the player owns but is another object. Its refusal
  // shows that ownership goes by the object in the player's list and not by equal contents.
  const EquipItem copy = std::make_shared<EquipAttr>(*Add({.id = 1}));
  for (const EquipItem& item : {blueprint, egg, copy}) EXPECT_FALSE(WearEquip(item));
  EXPECT_FALSE(WearEquip(Starter()));  // already worn
  EXPECT_EQ(Starter()->isEquip, EquipSlot::First);
  EXPECT_EQ(Heard(ChangeNotifys::EquipChange), 0);
}

TEST_F(EquipRules, TheSexSwitchIsSaved) {
  const int before = DataMgr::beanPlayer().PlayerSex();
  ChangeSex();
  game.Kill();
  game.Start();
  // The value is 0 or 1, so 1 - before is the other one.
  EXPECT_EQ(DataMgr::beanPlayer().PlayerSex(), 1 - before);
}

TEST_F(EquipRules, FeedingLevelsTheItemAndSpendsTheFood) {
  guide::GuideTask.Set(1);
  TaskMgr::InitDailyBean();
  const EquipItems food = {Add({.id = 1}), Add({.id = 1}), Add({.id = 1, .lv = 1, .totalExp = 15})};
  // A food item gives its base worth of 10 plus the experience fed into it: 10 + 10 + (10 + 15) =
  // 45. Level 1 takes 10 and level 2 takes 20, which leaves 15 of the 30 for level 3, a bar at
  // 0.5.
  EXPECT_EQ(PreviewFeeding(*Starter(), food).upgrade, (EquipUpgradePreview{2, 15, 0.5f}));
  ASSERT_TRUE(FeedEquip(Starter(), food));
  EXPECT_EQ(std::tuple(Starter()->lv, Starter()->exp, Starter()->totalExp), std::tuple(2, 15, 45));
  // Worth follows the same sum as food: 10 for the item plus its totalExp of 45. What was fed in
  // is passed on if this item becomes food later.
  EXPECT_EQ(EquipWorth(*Starter()), 55);
  // Eaten items are marked with kConsumedLv, so a handle that is still held can tell that its item
  // is spent.
  EXPECT_EQ(food[0]->lv, kConsumedLv);
  // The task counts the items eaten, not the calls: one feeding with three items gives 3.
  EXPECT_EQ(TaskMgr::dailyTaskBeans().at(1).progress, 3);

  game.Kill();
  game.Start();
  EXPECT_THAT(Ids(), ElementsAre(0));
  EXPECT_EQ(Starter()->totalExp, 45);
}

TEST_F(EquipRules, FeedingPastTheTopKeepsNothingButCountsAll) {
  const EquipItem blueprint = Add({.id = 4, .lv = kBlueprintLv});
  EXPECT_EQ(EquipWorth(*blueprint), 5);
  // The two foods add 20 to the 25 already there, and 45 passes the 30 that level 3 needs. The
  // remaining 15 is dropped and exp becomes 0, but totalExp still grows by the full 20. The Cap
  // feeds a Beanie because both are hats; the ids need not match.
  const EquipItem hat = Add({.id = 1, .lv = 2, .exp = 25});
  ASSERT_TRUE(FeedEquip(hat, {Add({.id = 1}), Add({.id = 0})}));
  EXPECT_EQ(std::tuple(hat->lv, hat->exp, hat->totalExp), std::tuple(3, 0, 20));
  EXPECT_FALSE(FeedEquip(hat, {Add({.id = 1})}));  // at the top
}

TEST_F(EquipRules, FeedingRefusesWornTwiceForeignOrOtherKinds) {
  const EquipItem hat = Add({.id = 1});
  const EquipItem spare = Add({.id = 1});
  // Apart from the empty list, each entry has one item that breaks a rule, and that is enough to
  // refuse the whole feeding.
  const EquipItems refused[] = {
      {},
      {Starter()},                            // worn
      {spare, spare},                         // twice
      {hat},                                  // itself
      {Add({.id = 2})},                       // clothing
      {std::make_shared<EquipAttr>(*spare)},  // not the player's
  };
  for (const EquipItems& food : refused) EXPECT_FALSE(FeedEquip(hat, food)) << food.size();
  // A refusal leaves no trace. The spare appears in a refused list and is still at level 0, so the
  // checks come before anything is spent.
  EXPECT_EQ(std::tuple(hat->lv, hat->totalExp, spare->lv), std::tuple(0, 0, 0));
}

TEST_F(EquipRules, ForgingNeedsARealItemForEachOccurrence) {
  const EquipItem blueprint = Add({.id = 4, .lv = kBlueprintLv});
  Add({.id = 4, .lv = kBlueprintLv});
  const EquipItem first = Add({.id = 1});
  // The Horned hat needs item 1 twice. At this point the player has one real Beanie and one
  // blueprint of it, so one need is still open.
  Add({.id = 1, .lv = kBlueprintLv});  // a blueprint of a need is no need met
  EXPECT_FALSE(CanForge(4));
  EXPECT_FALSE(ForgeEquip(blueprint));
  EXPECT_FALSE(CanForge(1));  // not forged at all

  const EquipItem second = Add({.id = 1, .lv = 2});
  ASSERT_TRUE(WearEquip(second));
  const std::vector<ForgeNeed> needs = GetForgeNeeds(4);
  ASSERT_EQ(needs.size(), 2);
  // Each occurrence of an id in the needs gets its own item, taken in list order. The Beanie
  // blueprint that lies between the two real ones is passed over, and a worn item may serve as
  // well.
  EXPECT_EQ(needs[0].owned, first);
  EXPECT_EQ(needs[1].owned, second);
  EXPECT_TRUE(CanForge(4));

  ASSERT_TRUE(ForgeEquip(blueprint));
  // Forging turns the blueprint itself into the level 0 item, so the handle and its place in the
  // list stay valid.
  EXPECT_EQ(blueprint->lv, 0);
  EXPECT_EQ(std::pair(second->lv, second->isEquip), std::pair(kConsumedLv, EquipSlot::None));
  EXPECT_EQ(Heard(ChangeNotifys::EquipChange), 2);  // worn, then taken off by the forge
  EXPECT_FALSE(ForgeEquip(blueprint));

  game.Kill();
  game.Start();
  // Left are the Cap, the forged hat, the second Horned blueprint and the Beanie blueprint. The
  // two real Beanies are gone.
  EXPECT_THAT(Ids(), ElementsAre(0, 4, 4, 1));
  EXPECT_EQ(DataMgr::beanEquip().GetAllEquipBeans()[1]->lv, 0);
  // The Beanie had replaced the Cap and was then used up by the forge. Nothing is put on in its
  // place, so the hat slot stays empty.
  EXPECT_FALSE(DataMgr::beanEquip().GetEquipHat());
}

TEST_F(EquipRules, EggsMergeIntoTheNextEggAndPetsIntoTheirNextQuality) {
  const EquipItem egg = Add({.id = 1000, .exp = 30});
  const EquipItem merged = MergePets(egg, {Add({.id = 1000}), Add({.id = 1000, .exp = 8})});
  ASSERT_TRUE(merged);
  // The merged egg is a new item, and the base is consumed along with the fuels. Exp is left at
  // its default in the expected value, so the 30 and 8 already fed to the eggs are not carried
  // over.
  EXPECT_EQ(*merged, (EquipAttr{.id = 1001, .quality = Rare, .type = EquipEgg, .isShowRedDot = 1}));
  EXPECT_EQ(egg->lv, kConsumedLv);
  EXPECT_EQ(Heard(ChangeNotifys::PetMerge), 1);

  // 24 + 10 + 0 at Rare: 20 for the first level leaves 14 of 40.
  EndlessMgr::EndlessCount.Set(60);
  const EquipItem kitten = Add({.id = 2001, .totalExp = 10, .isEquip = EquipSlot::First});
  const EquipItem puppy = Add({.id = 2000, .lv = 3, .totalExp = 24, .isEquip = EquipSlot::Second});
  // Fuels may be other pets, as the Kitten is here, but the result keeps the base's id 2000. The
  // base's level 3 is not kept: the level is worked out again from the summed experience of 34.
  const EquipItem rare = MergePets(puppy, {kitten, Add({.id = 2000})});
  ASSERT_TRUE(rare);
  // The last value is the base's own totalExp of 24. Level and exp come from the sum of all three
  // pets, but totalExp does not take in the fuels' 10.
  EXPECT_EQ(std::tuple(rare->id, rare->quality, rare->lv, rare->exp, rare->totalExp),
            std::tuple(2000, Rare, 1, 14, 24));
  // The worn fuel was taken off, and the base moved up to the slot that it left.
  EXPECT_EQ(rare->isEquip, EquipSlot::First);
  EXPECT_EQ(DataMgr::beanEquip().GetEquipPet1(), rare);
  EXPECT_FALSE(DataMgr::beanEquip().GetEquipPet2());

  game.Kill();
  game.Start();
  EXPECT_THAT(Ids(), ElementsAre(0, 1001, 2000));
}

TEST_F(EquipRules, AMergeStopsAtTheHighestLevel) {
  // Level 3 is the top, and its row needs nothing.
  EXPECT_EQ(GetTargetLv(1000, Epic), std::pair(3, 0));
  // Rare levels cost 20 and then 40. An amount of 40 pays for the first and leaves 20, while 60
  // pays for both exactly and leaves 0. Reaching a cost exactly is enough to gain the level.
  EXPECT_EQ(GetTargetLv(40, Rare), std::pair(1, 20));
  EXPECT_EQ(GetTargetLv(60, Rare), std::pair(2, 0));
  EXPECT_EQ(GetTargetLv(0, Rare), std::pair(0, 0));
  EquipItems fuels;
  for (int i = 0; i < 2; ++i) fuels.push_back(Add({.id = 2003, .lv = 3, .totalExp = 4191}));
  // The three totals add up to 12573, more than the levels can take. The pet stops at level 3 and
  // the surplus is dropped, so exp is 0.
  const EquipItem top = MergePets(Add({.id = 2003, .lv = 3, .totalExp = 4191}), fuels);
  ASSERT_TRUE(top);
  EXPECT_EQ(std::tuple(top->quality, top->lv, top->exp), std::tuple(Epic, 3, 0));
}

TEST_F(EquipRules, AMergeRefusesTheWrongFuels) {
  const EquipItem base = Add({.id = 2000});
  const EquipItem kitten = Add({.id = 2001});
  // A Common base needs two fuels. Past the first list the number is right, so each refusal comes
  // from which items were chosen.
  const EquipItems refused[] = {
      {kitten},                                        // one short
      {kitten, kitten},                                // one twice
      {kitten, base},                                  // the base itself
      {kitten, Add({.id = 1000})},                     // an egg
      {kitten, Add({.id = 2003})},                     // another quality
      {kitten, std::make_shared<EquipAttr>(*kitten)},  // not the player's
  };
  for (const EquipItems& fuels : refused) EXPECT_FALSE(MergePets(base, fuels));
  // Three equal hats have the right number and quality, but merging is for eggs and pets only.
  EXPECT_FALSE(MergePets(Add({.id = 1}), {Add({.id = 1}), Add({.id = 1})}));
  EXPECT_EQ(Heard(ChangeNotifys::PetMerge), 0);
  EXPECT_EQ(base->lv, 0);
}

TEST_F(EquipRules, EggsHatchOnceFullAndTheFoodIsSavedWithThem) {
  DataMgr::SetPlayerPetFoods(60);
  const EquipItem egg = Add({.id = 1001, .exp = 98, .isEquip = EquipSlot::First});
  // A Rare egg is full at 100, so 98 is not enough to hatch.
  EXPECT_FALSE(HatchEgg(egg));
  ASSERT_TRUE(FeedEgg(egg));
  game.Kill();
  game.Start();
  const EquipItem kept = DataMgr::beanEquip().GetAllEquipBeans().back();
  // One feeding moves one unit from the player's food to the egg: 98 becomes 99 and 60 becomes 59.
  // Both must be in the same save, or a restart would lose a unit or give one back.
  EXPECT_EQ(std::pair(kept->exp, DataMgr::PlayerPetFoods()), std::pair(99, std::int64_t{59}));

  Listen();
  ASSERT_TRUE(FeedEgg(kept));
  EXPECT_FALSE(FeedEgg(kept));  // full
  const EquipItem pet = HatchEgg(kept);
  ASSERT_TRUE(pet);
  EXPECT_THAT(pet->id, testing::AnyOf(2003, 2004));
  // The expected pet names no slot, so it is not worn even though its egg was. It takes the egg's
  // quality and starts as new.
  EXPECT_EQ(*pet, (EquipAttr{.id = pet->id, .quality = Rare, .type = EquipPet, .isShowRedDot = 1}));
  EXPECT_EQ(Heard(ChangeNotifys::PetChange), 1);  // the worn egg left its slot
  EXPECT_FALSE(HatchEgg(kept));

  game.Kill();
  game.Start();
  EXPECT_THAT(Ids(), ElementsAre(0, pet->id));
  // Two feedings succeeded, so 60 became 58. The refused feeding of the full egg cost nothing.
  EXPECT_EQ(DataMgr::PlayerPetFoods(), 58);
  EXPECT_FALSE(DataMgr::beanEquip().GetEquipPet1());
}

TEST_F(EquipRules, HatchingEachPetOfTheQualityInTurn) {
  std::set<int> hatched;
  // Thirty eggs give both Rare pets ample chance to appear. The set sorts by id, so the order of
  // hatching does not matter to the check.
  for (int i = 0; i < 30; ++i) hatched.insert(HatchEgg(Add({.id = 1001, .exp = 100}))->id);
  EXPECT_THAT(hatched, ElementsAre(2003, 2004));
  // No pet is Legendary: the egg stays.
  EXPECT_FALSE(HatchEgg(Add({.id = 1002, .exp = 150})));
}

TEST_F(EquipRules, PetsLevelOnlyWhenFullAndStopAtTheTop) {
  DataMgr::SetPlayerPetFoods(2);
  const EquipItem pet = Add({.id = 2000, .exp = 8});
  EXPECT_FALSE(LevelUpPet(pet));
  ASSERT_TRUE(FeedPet(pet));
  ASSERT_TRUE(FeedPet(pet));
  // Two feedings bring exp from 8 to the 10 that level 1 needs. The total counts only the 2 that
  // were fed here, because the item was added with exp already set.
  EXPECT_EQ(std::tuple(pet->exp, pet->totalExp, DataMgr::PlayerPetFoods()),
            std::tuple(10, 2, std::int64_t{0}));
  EXPECT_FALSE(FeedPet(pet));
  ASSERT_TRUE(LevelUpPet(pet));
  EXPECT_EQ(std::pair(pet->lv, pet->exp), std::pair(1, 0));
  EXPECT_FALSE(FeedPet(pet));  // no food left

  // With 5 food in stock, the refusal below can only come from the top level and not from an empty
  // store.
  DataMgr::SetPlayerPetFoods(5);
  const EquipItem top = Add({.id = 2000, .lv = 3});
  EXPECT_FALSE(FeedPet(top));
  EXPECT_FALSE(LevelUpPet(top));
}

TEST_F(EquipRules, StatsSumTheWornSkillsWithDiscountsLast) {
  WearEquip(Add({.id = 2}));  // 11,4;3,5
  WearEquip(Add({.id = 5}));  // 3,1
  Add({.id = 3});             // not worn
  // Skill 3 adds up over two items: 5 from the Smock and 1 from the Ring make 6. The Smock lists
  // its discount first, but the result moves it to the end, and the pairs with value 0 do not
  // show.
  EXPECT_THAT(WornEquipSkills(),
              ElementsAre(SkillLine{EquipSkill::CookSpeed, 6}, SkillLine{EquipSkill::MachineDiscount, 4}));

  EndlessMgr::EndlessCount.Set(60);
  WearEquip(Add({.id = 2000}));
  WearEquip(Add({.id = 2003}));
  // Pet lines are not added up as equipment lines are. The Puppy's 5 and the Bunny's 3 for the
  // same skill stay separate but next to each other, ahead of the Puppy's other skill.
  EXPECT_THAT(WornPetSkills(), ElementsAre(SkillLine{EquipSkill::PetCollectsTips, 5},
                                           SkillLine{EquipSkill::PetCollectsTips, 3},
                                           SkillLine{EquipSkill::PetStaffProfit, 2}));
}

TEST_F(EquipRules, TwoHatsThatASaveWearsInOneSlotCountOnce) {
  Starter()->isEquip = EquipSlot::None;
  const EquipItem first = Add({.id = 1, .isEquip = EquipSlot::First});
  Add({.id = 1, .isEquip = EquipSlot::First});
  // Of two items in the same slot, the one that comes first in the list counts. Both Beanies carry
  // 3,2, so a CookSpeed of 2 instead of 4 shows that the second adds nothing.
  EXPECT_THAT(DataMgr::beanEquip().GetSlottedEquips(), ElementsAre(first));
  EXPECT_EQ(DataMgr::SkillValue(EquipSkill::CookSpeed), 2);
  EXPECT_THAT(WornEquipSkills(), ElementsAre(SkillLine{EquipSkill::CookSpeed, 2}));
}

TEST_F(EquipRules, OnlyNewOutfitsLightTheDotAndTheNewComeFirstAmongTwins) {
  EXPECT_FALSE(HasNewOutfit());
  Add({.id = 1000});
  Add({.id = 5});
  // The egg and the ring were both just added, yet neither lights the dot.
  EXPECT_FALSE(HasNewOutfit());
  const EquipItem smock = Add({.id = 2});
  EXPECT_TRUE(HasNewOutfit());

  const EquipItem twin = Add({.id = 2});
  EXPECT_TRUE(CellBefore(*smock, *twin));
  EXPECT_FALSE(CellBefore(*twin, *smock));
  // Only the dot changes here, and the Smock no longer sorts ahead of its twin, so the dot was
  // what put it first. The twin does not keep HasNewOutfit true by itself.
  smock->isShowRedDot = 0;
  EXPECT_FALSE(HasNewOutfit());
  EXPECT_FALSE(CellBefore(*smock, *twin));
}

}  // namespace
}  // namespace ladle::core
