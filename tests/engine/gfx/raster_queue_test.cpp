/*
 * Runs small raster jobs through a RasterQueue by asking for tiles, waiting, then taking the
 * results, and tells from bitmap widths and counters which jobs ran and in what order. Results
 * stay in the queue until TakeDone, which also frees their keys to be asked for again. A second
 * queue may borrow the threads of a first, yet each keeps its own keys and results.
 */
#include "engine/gfx/raster_queue.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace ladle::engine {
namespace {

TileKey Key(int number) { return {nullptr, static_cast<std::uint32_t>(number)}; }

TEST(RasterQueueTest, EachTileIsRasterisedOnceAndHandedOverOnce) {
  std::atomic<int> runs = 0;
  RasterQueue queue(3);
  // The second round asks for the same 40 keys before any result is taken, so the queue has to
  // drop the repeats: 40 runs, not 80.
  for (int round = 0; round < 2; ++round) {
    for (int number = 0; number < 40; ++number) {
      queue.Ask(Key(number), [&runs, number] {
        ++runs;
        return Rasterised{Bitmap({number + 1, 1}), {0, static_cast<float>(number)}};
      });
    }
  }
  // Must hold even if the three threads have finished every job by now, so results not yet taken
  // count as busy too.
  EXPECT_TRUE(queue.IsBusy());
  queue.WaitForAll();
  std::vector<RasterQueue::Done> done = queue.TakeDone();
  EXPECT_FALSE(queue.IsBusy());
  EXPECT_EQ(runs, 40);
  ASSERT_EQ(done.size(), 40u);
  for (std::size_t i = 0; i < done.size(); ++i) {
    EXPECT_EQ(done[i].key, Key(static_cast<int>(i))) << "in the order asked for";
    EXPECT_EQ(done[i].result.bitmap.size.width, static_cast<int>(i) + 1);
    EXPECT_EQ(done[i].result.origin.y, static_cast<float>(i));
  }
  EXPECT_THAT(queue.TakeDone(), testing::IsEmpty());

  // Once handed over, a tile may be asked for again, as after the atlas has dropped it.
  queue.Ask(Key(0), [&runs] { return ++runs, Rasterised{Bitmap({1, 1}), {}}; });
  queue.WaitForAll();
  EXPECT_EQ(queue.TakeDone().size(), 1u);
  EXPECT_EQ(runs, 41);
}

TEST(RasterQueueTest, ABorrowerGetsTheThreadsOnlyWhenItsLenderHasNothingWaiting) {
  RasterQueue lender(1);
  std::vector<int> order;  // written by the one thread only
  std::atomic<bool> isHeld = true;
  const auto job = [&order](int number) {
    return [&order, number] {
      order.push_back(number);
      return Rasterised{Bitmap({number + 1, 1}), {}};
    };
  };
  // Keeps the lender's single thread occupied until the other jobs are queued; without it the
  // order would depend on timing.
  lender.Ask(Key(0), [&] {
    while (isHeld) std::this_thread::yield();
    return job(0)();
  });
  {
    RasterQueue borrower(lender);
    borrower.Ask(Key(1), job(1));
    // The same key as the lender's fifth tile, but job 15 makes a bitmap 16 wide instead of 6, so
    // mixed-up results would show.
    borrower.Ask(Key(5), job(15));
    lender.Ask(Key(2), job(2));
    lender.Ask(Key(5), job(5));
    isHeld = false;
    borrower.WaitForAll();
    lender.WaitForAll();
    // The lender's 2 and 5 go first although the borrower asked for 1 before them.
    EXPECT_THAT(order, testing::ElementsAre(0, 2, 5, 1, 15));
    const auto widths = [](const std::vector<RasterQueue::Done>& done) {
      std::vector<int> all;
      for (const RasterQueue::Done& tile : done) all.push_back(tile.result.bitmap.size.width);
      return all;
    };
    EXPECT_THAT(widths(borrower.TakeDone()), testing::ElementsAre(2, 16)) << "each takes its own";
    EXPECT_THAT(widths(lender.TakeDone()), testing::ElementsAre(1, 3, 6));
    // Left untaken as the borrower goes out of scope, so its destructor has to cope with a job in
    // any state.
    borrower.Ask(Key(6), job(6));
  }
  // Gone with what it asked for, it leaves the threads to the lender.
  lender.Ask(Key(7), job(7));
  lender.WaitForAll();
  EXPECT_EQ(lender.TakeDone().size(), 1u);
}

TEST(RasterQueueTest, AFailedJobIsLoggedAndStillAnswered) {
  test::LogCapture log;
  RasterQueue queue(1);
  queue.Ask(Key(1), []() -> Rasterised { throw std::runtime_error("no memory"); });
  queue.Ask(Key(2), [] { return Rasterised{}; });
  queue.WaitForAll();
  const std::vector<RasterQueue::Done> done = queue.TakeDone();
  ASSERT_EQ(done.size(), 2u);
  // The failed job is answered with a bitmap of the same size as that of a default Rasterised,
  // which the second job returns.
  for (const RasterQueue::Done& tile : done) EXPECT_EQ(tile.result.bitmap.size, (PixelSize{1, 1}));
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("no memory")));
}

}  // namespace
}  // namespace ladle::engine
