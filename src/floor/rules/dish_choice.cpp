/*
 * Decides which dishes guests order and how many portions, from the machines that are unlocked.
 * Parties and cars share one drawing loop, which can favour the active dish, and differ in how
 * many dishes they draw and whether these may repeat. A separate check holds back a dish that
 * already has too large a share of the seats waiting for it.
 */
#include "floor/rules/dish_choice.h"

#include <algorithm>

#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/records/bean_chapter.h"
#include "core/settings/game_setting.h"
#include "core/utils/random_utils.h"
#include "floor/names.h"
#include "floor/rules/chance.h"

namespace ladle::floor {
namespace {

constexpr float kHalfTheSeats = 50;
constexpr float kThirdOfTheSeats = 33;
constexpr float kBoostedDishChance = 50;
constexpr int kFewestOdinPortions = 10;
constexpr int kMostOdinPortions = 15;
constexpr int kGreedyOdinExtra = 5;

std::vector<int> Menu() {
  std::vector<int> menu;
  for (const core::MachineAttr* machine : DataMgr::beanChapter().GetUnlockMachines())
    menu.push_back(machine->groupId);
  return menu;
}

// Without repeats, the menu must hold at least `count` dishes, since each draw may take one away.
// The boosted dish is never taken away, so it can come up again.
std::vector<int> DrawDishes(std::vector<int> menu, int count, bool mayRepeat) {
  const core::BeanChapter& chapter = DataMgr::beanChapter();
  const int boosted = chapter.SelectActiveDishId();
  std::vector<int> dishes;
  while (std::ssize(dishes) < count) {
    int dish = core::Utils::GetRandomElement(menu);
    if (chapter.IsActivateDish() && boosted != core::kNoDish && Chance(kBoostedDishChance)) dish = boosted;
    dishes.push_back(dish);
    if (!mayRepeat && dish != boosted) std::erase(menu, dish);
  }
  return dishes;
}

}  // namespace

bool IsBalanced(int openOrders, int seatCapacity) {
  const core::BeanChapter& chapter = DataMgr::beanChapter();
  const std::size_t machines = chapter.GetUnlockMachines().size();
  // With a single machine there is nothing to spread the work over, and a dish that nobody waits
  // for is always allowed.
  if (machines < 2 || openOrders == 0) return true;

  const float share = static_cast<float>(openOrders) / static_cast<float>(seatCapacity) * kPercent;
  if (chapter.IsActivateDish()) return share <= kHalfTheSeats;
  // With 20 seats and two machines, 9 open orders pass and 10 do not, as 50 is not below 50. With
  // three machines 6 pass (30 percent) and 7 do not (35). While a dish is boosted, 10 pass
  // whatever the number of machines.
  return machines == 2 ? share < kHalfTheSeats : share <= kThirdOfTheSeats;
}

int GetNeedFoodNum(int foodGroup, const PetBonus& pets) {
  if (PetChance(pets.greedGuestPercent)) return core::Settings().greedGuestOrderNum;
  return DataMgr::beanChapter().GetNeedFoodNum(foodGroup);
}

int GetOdinFoodNum(const PetBonus& pets) {
  const int portions = engine::Rng().Range(kFewestOdinPortions, kMostOdinPortions + 1);
  return portions + (PetChance(pets.greedGuestPercent) ? kGreedyOdinExtra : 0);
}

std::vector<int> DrawPartyDishes() { return DrawDishes(Menu(), kMostDishesInAnOrder, true); }

std::vector<int> DrawCarDishes(bool mayRepeat) {
  std::vector<int> menu = Menu();
  const int onMenu = static_cast<int>(menu.size());
  // The count below uses the size from before this addition, so a menu of one dish still gives an
  // order of one.
  if (onMenu < 2) menu.push_back(0);
  if (core::GameEventMgr::InEvent.Get()) return DrawDishes(std::move(menu), kMostDishesInAnOrder, true);
  // The upper bound is exclusive: three dishes on the menu give orders of 2 or 3, and six give 2
  // to 4.
  const int count = onMenu <= 2 ? onMenu : engine::Rng().Range(2, std::min(onMenu, kMostDishesInAnOrder) + 1);
  return DrawDishes(std::move(menu), count, mayRepeat);
}

}  // namespace ladle::floor
