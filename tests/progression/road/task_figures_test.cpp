/*
 * Checks that HighlightFigures wraps the figures of a task's text in a colour tag and leaves the
 * rest unchanged.
 */
#include "progression/upgrades/task_figures.h"

#include <gtest/gtest.h>

namespace ladle::progression {
namespace {

// A sign, percent mark or x joins its figure, and a comma only between digits: "2,5x" is one
// figure, but "+2," leaves its comma outside. In "3xl" the x belongs to a word.
TEST(TaskFiguresTest, MarksEachFigureWithItsSignsInEveryLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"Waiters +1", "Waiters <color=#489A38>+1</color>"},
      {"Green Tea: profit x2", "Green Tea: profit <color=#489A38>x2</color>"},
      {"緑茶：利益x2", "緑茶：利益<color=#489A38>x2</color>"},
      {"Rice Ball: ready 2x faster", "Rice Ball: ready <color=#489A38>2x</color> faster"},
      {"Gäste kommen 30 % schneller", "Gäste kommen <color=#489A38>30 %</color> schneller"},
      {"お客+2, ウェイター+1", "お客<color=#489A38>+2</color>, ウェイター<color=#489A38>+1</color>"},
      {"Profit 1.5x, 2,5x", "Profit <color=#489A38>1.5x</color>, <color=#489A38>2,5x</color>"},
      {"Box2 and 3xl", "Box<color=#489A38>2</color> and <color=#489A38>3</color>xl"},
      {"No figures", "No figures"},
  };
  for (const auto& [info, marked] : cases) EXPECT_EQ(HighlightFigures(info), marked) << info;
}

}  // namespace
}  // namespace ladle::progression
