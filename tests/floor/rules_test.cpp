/*
 * Checks prices, chances, balance and machine purchases by calling the rules directly, without
 * loading the floor. The rules read the game's records, so a test first writes gold, machine
 * levels, equipment or dates there and then compares results. Rules that draw at random are called
 * many times and held to a count or to a set of outcomes.
 */
#include <set>

#include "core/calendar/game_event_mgr.h"
#include "core/records/bean_pass.h"
#include "core/records/bean_player.h"
#include "floor/rules/chance.h"
#include "floor/rules/dish_choice.h"
#include "floor/rules/machine_rules.h"
#include "floor/rules/prices.h"
#include "floor/rules/staff_skills.h"
#include "sample_restaurant.h"

namespace ladle::floor {
namespace {

using FloorRules = test::SampleRestaurant;

// Doubling and food type multiply before the price is rounded: a perfect dish makes 12.5 * 6 = 75,
// not 72. At the table the server's factor is applied and rounded, and the golden factor of 10
// comes last: 3.4 becomes 3, then 4.5, 4 and 40. The amount with a letter keeps its fraction.
TEST_F(FloorRules, PaymentsRoundHalvesToEvenAtThePriceAndAgainAtTheTable) {
  const struct {
    const char* price;
    DishResult result;
    float serverFactor;
    bool isGolden;
    const char* paid;
  } cases[] = {
      {"12.5", {}, 1, false, "12"},
      {"13.5", {}, 1, false, "14"},
      {"12.5", {FoodType::Normal, true}, 1, false, "25"},
      {"12.5", {FoodType::Perfect}, 1, false, "75"},
      {"12.5", {FoodType::Mythic, true}, 1, false, "300"},
      {"2.5a", {}, 1, false, "2.5a"},
      {"3.4", {}, 1.5f, false, "4"},  // 3, then 4.5
      {"3.4", {}, 1.5f, true, "40"},
  };
  for (const auto& c : cases) {
    const Long3 price = DishPrice(Long3(c.price), CharacterType::Player, c.result, {});
    EXPECT_EQ(Payment(price, c.serverFactor, c.isGolden).ToDisplayString(), c.paid) << c.price;
  }
  const PetBonus pets{.plusPrefectFoodProfit = 50, .petProfit = 100};
  // 10 * 6 = 60, plus 50 percent is 90, plus 100 percent is 180: the bonuses multiply. Added
  // together they would give 150.
  EXPECT_EQ(DishPrice(Long3(10), CharacterType::Worker, {FoodType::Perfect}, pets), Long3(180));
}

TEST_F(FloorRules, OwnSkillsCountForTheirWearerAloneAndSpecialWorkersChancesArePercents) {
  DataMgr::beanEquip().AddNewEquip(
      {.id = 2, .type = core::EquipType::EquipHand, .isEquip = core::EquipSlot::First});
  EXPECT_EQ(GetEquipInstantCookingPercent(CharacterType::Player), 20);
  EXPECT_EQ(GetEquipInstantCookingPercent(CharacterType::Worker), 0);

  // The mythic chance of 5 comes out of the perfect one of 20.
  int counts[3] = {};
  for (int i = 0; i < 4000; ++i) ++counts[static_cast<int>(RollDish(CharacterType::Player).foodType)];
  // Of 4000 dishes, 15 percent are 600 and 5 percent are 200; the margins are about three standard
  // deviations.
  EXPECT_NEAR(counts[1], 600, 70);
  EXPECT_NEAR(counts[2], 200, 45);

  DataMgr::beanPlayer().SetSpecialWorkerLv(2);
  EXPECT_EQ(GetEquipInstantCookingPercent(CharacterType::SpecialWorker), 100);
  for (int i = 0; i < 50; ++i) {
    const DishResult dish = RollDish(CharacterType::SpecialWorker);
    EXPECT_TRUE(dish.foodType == FoodType::Perfect && !dish.isDouble);
  }
}

TEST_F(FloorRules, APetsChanceIsOnePercentBetterThanItSays) {
  int none = 0;
  int one = 0;
  for (int i = 0; i < 20000; ++i) {
    none += PetChance(0);
    one += PetChance(1);
  }
  EXPECT_EQ(none, 0);
  // Two percent of 20000 is 400; an exact one percent would give 200, far outside the margin.
  EXPECT_NEAR(one, 400, 70);
}

TEST_F(FloorRules, BalancingHasThreeThresholds) {
  BuyMachines(1);
  EXPECT_TRUE(IsBalanced(4, 4));
  Chapter().SetMachineLvUp(1);
  // With two machines the share must stay below a half, with three below a third.
  EXPECT_TRUE(IsBalanced(49, 100));
  EXPECT_FALSE(IsBalanced(50, 100));
  Chapter().SetMachineLvUp(2);
  EXPECT_TRUE(IsBalanced(32, 100));
  EXPECT_FALSE(IsBalanced(1, 3));
  EXPECT_TRUE(IsBalanced(0, 0));
  // While the selected dish time lasts, exactly half passes again, although three machines are
  // owned.
  Chapter().SetSelectActiveDishTime(core::NativeBridge::Now().AddDays(1));
  EXPECT_TRUE(IsBalanced(2, 4));
  EXPECT_FALSE(IsBalanced(51, 100));
}

TEST_F(FloorRules, ACarOrdersTwoOrThreeDifferentDishesOfThreeButFourDuringTheEvent) {
  EXPECT_EQ(DrawCarDishes(false), std::vector{0});
  BuyMachines(3);
  std::set<std::size_t> sizes;
  for (int i = 0; i < 100; ++i) {
    const std::vector<int> dishes = DrawCarDishes(false);
    EXPECT_EQ(std::set(dishes.begin(), dishes.end()).size(), dishes.size());
    sizes.insert(dishes.size());
  }
  EXPECT_THAT(sizes, testing::ElementsAre(2, 3));
  core::GameEventMgr::InEvent.Set(true);
  // There are three dishes to choose from, so an order of four has to repeat at least one.
  EXPECT_EQ(DrawCarDishes(false).size(), 4u);
}

TEST_F(FloorRules, AMachineIsBoughtOnceInOrderAndNeverChargesBeyondItsLastLevel) {
  SetGold(100);
  EXPECT_FALSE(UnlockMachine(1));
  EXPECT_FALSE(UpgradeMachine(0));
  EXPECT_TRUE(UnlockMachine(0));
  EXPECT_FALSE(UnlockMachine(0));
  EXPECT_EQ(Gold(), "95");

  const auto gems = DataMgr::PlayerGems();
  const std::optional<MachineUpgrade> upgrade = UpgradeMachine(0);
  ASSERT_TRUE(upgrade);
  EXPECT_TRUE(upgrade->isMax && upgrade->isGetStar);
  EXPECT_EQ(DataMgr::PlayerGems(), gems + 3);
  EXPECT_EQ(DataMgr::beanPass().GetCurrBuyState()->passExp, 1);
  EXPECT_TRUE(DataMgr::ActiveOfflineEarning());

  EXPECT_FALSE(UpgradeMachine(0));
  // The price of 10 has been paid once; the refused second upgrade took nothing of the 20 that
  // stands in the level 2 row.
  EXPECT_EQ(Gold(), "85");
}

}  // namespace
}  // namespace ladle::floor
