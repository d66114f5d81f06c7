// What the floor asks of the data. The argument is a machine's number of levels: times must not grow with it.
#include <benchmark/benchmark.h>

#include "core/records/bean_chapter.h"
#include "core/tables/data_food.h"
#include "support/test_game.h"

namespace ladle::core {

namespace {

// The table holds two groups of `levels` rows each: with 10 levels, row 13 is group 1, level 3.
// The question is handed the last level, 9 in that case, where a search from the top would take
// longest.
template <class Question>
void Lookup(benchmark::State& state, Question ask) {
  const int levels = static_cast<int>(state.range());
  std::string food = "Group FoodLv UpgradeCost SellCost MachineBonusNum\n";
  for (int row = 0; row < 2 * levels; ++row)
    food += fmt::format("{} {} 123.45ab 67.8aa 1\n", row / levels, row % levels);
  test::TestGame game({.tables = {{"DataChapter_0_0/Food", test::TableFile(food)}}});
  DataMgr::beanChapter().SetMachineLvUpToMax(1);
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(ask(levels - 1));
}

BENCHMARK_CAPTURE(Lookup, SellPrice, [](int lv) { return DataMgr::dataFood().GetSellPrice(1, lv); })
    ->Arg(10)
    ->Arg(5000);
BENCHMARK_CAPTURE(Lookup, UpgradeCost, [](int lv) { return DataMgr::dataFood().GetUpgradeCost(1, lv); })
    ->Arg(10)
    ->Arg(5000);
// This question drops the level it is handed, but still runs at both table sizes, so that any
// growth with the table would show.
BENCHMARK_CAPTURE(Lookup, Stations, [](int) { return DataMgr::beanChapter().GetMachineNum(1); })
    ->Arg(10)
    ->Arg(5000);
BENCHMARK_CAPTURE(Lookup, FoodPrice, [](int) { return DataMgr::beanChapter().GetFoodPrice(1); })
    ->Arg(10)
    ->Arg(5000);
// Neither this question nor the next names a machine or a level, and they run at one table size
// only.
BENCHMARK_CAPTURE(Lookup, Gold, [](int) { return DataMgr::PlayerGold(); })->Arg(10);
BENCHMARK_CAPTURE(Lookup, ProfitMult, [](int) { return DataMgr::GetProfitMult(); })->Arg(10);

}  // namespace

}  // namespace ladle::core
