// What storing the open restaurant costs: the floor stores its record, gold and all, every few seconds.
#include <benchmark/benchmark.h>

#include "core/data/data_mgr.h"
#include "core/records/bean_chapter.h"
#include "support/test_game.h"

namespace ladle::core {

namespace {

void StoreRestaurant(benchmark::State& state) {
  test::TestGame game;
  BeanChapter& chapter = DataMgr::beanChapter();
  Long3 gold("734.1234567890123456789012345c");
  for ([[maybe_unused]] auto _ : state) {
    // A sale since the last time, so that there is something to store.
    gold = gold + Long3(12);
    chapter.SetPlayerGolds(gold);
    chapter.Save();
  }
}
BENCHMARK(StoreRestaurant);

}  // namespace

}  // namespace ladle::core
