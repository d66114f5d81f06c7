/*
 * Pins down which end of a random range is excluded and that equal seeds give equal sequences.
 */
#include "base/random.h"

#include <climits>
#include <set>

#include <gtest/gtest.h>

namespace ladle::base {
namespace {

TEST(Random, IntegerRangesExcludeTheirTopAndASeedRepeats) {
  Random random(7);
  Random twin(7);
  std::set<int> rising, falling;
  for (int i = 0; i < 200; ++i) {
    // Staying equal round after round also needs Range(5, 5) and the float range to use up the
    // same number of draws.
    EXPECT_EQ(random.Range(INT_MIN, INT_MAX), twin.Range(INT_MIN, INT_MAX));
    rising.insert(random.Range(-1, 2));
    // The second bound is the one left out: 2 to -1 yields 2, 1 and 0.
    falling.insert(twin.Range(2, -1));
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_NEAR(twin.Range(1.f, 3.f), 2.f, 1.f);
  }
  EXPECT_EQ(rising, (std::set{-1, 0, 1}));
  EXPECT_EQ(falling, (std::set{0, 1, 2}));
}

}  // namespace
}  // namespace ladle::base
