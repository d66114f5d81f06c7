/*
 * Checks a cache file that carries rasterised bitmaps from one run to the next. Keep stores a
 * bitmap under a name and Find reads it back, for as long as the file is opened with the same
 * edition. A "run" here is a block in which one RasterCache lives; it must end before the next
 * opens the file. The cases damage, cut, overfill and share the file, and then check that what is
 * still found is exactly what was kept. KeptOrMade ties both calls together and makes a bitmap
 * only when it is not there.
 */
#include "engine/gfx/raster_cache.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace ladle::engine {
namespace {

constexpr char kEdition[] = "edition 1";

// The seed sets pixels and origin, so a bitmap returned under the wrong name shows. Seed 1 at 3 by
// 2 gives 0x01020304 to 0x01020309 and the origin (0.5, -1.5).
Rasterised Sample(int seed, PixelSize size = {3, 2}) {
  Rasterised sample{Bitmap(size), {static_cast<float>(seed) / 2, -1.5f}};
  for (std::size_t i = 0; i < sample.bitmap.pixels.size(); ++i)
    sample.bitmap.pixels[i] = 0x01020304u * static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(i);
  return sample;
}

void ExpectSame(const std::optional<Rasterised>& found, const Rasterised& kept) {
  // Returns from this helper before an empty optional would be dereferenced below.
  ASSERT_TRUE(found);
  EXPECT_EQ(found->bitmap.size, kept.bitmap.size);
  EXPECT_EQ(found->bitmap.pixels, kept.bitmap.pixels);
  EXPECT_EQ(found->origin.x, kept.origin.x);
  EXPECT_EQ(found->origin.y, kept.origin.y);
}

class RasterCacheTest : public testing::Test {
 protected:
  RasterCache Open(std::uint64_t limit = RasterCache::kDefaultLimitBytes,
                   const std::string& edition = kEdition) {
    return RasterCache(file_, edition, limit);
  }

  void ChangeByteAt(std::uint64_t offset) {
    std::fstream bytes(file_, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekg(static_cast<std::streamoff>(offset));
    const char old = static_cast<char>(bytes.get());
    // Reading moved the position on, so it is set back before the write. Flipping one bit gives a
    // different byte whatever was there.
    bytes.seekp(static_cast<std::streamoff>(offset));
    bytes.put(static_cast<char>(old ^ 0x40));
  }

  std::uint64_t FileSize() const { return std::filesystem::file_size(file_); }

  test::TempFolder folder_;
  // Initialised from folder_, so it must stay below it. The cache subfolder is not created here;
  // opening the cache has to do that.
  std::filesystem::path file_ = folder_.Path() / "cache" / "pictures.cache";
};

TEST_F(RasterCacheTest, KeepsBitmapsFromOneRunToTheNextForItsEditionOnly) {
  {
    const RasterCache cache = Open();
    EXPECT_FALSE(cache.Find("a"));
    cache.Keep("a", Sample(1));
    cache.Keep("b", Sample(2, {1, 5}));
    ExpectSame(cache.Find("a"), Sample(1));
  }
  {
    const RasterCache cache = Open();
    ExpectSame(cache.Find("a"), Sample(1));
    ExpectSame(cache.Find("b"), Sample(2, {1, 5}));
    EXPECT_FALSE(cache.Find("c"));
  }
  {
    // Another edition finds nothing and starts the file empty, so returning to the first edition
    // does not bring its bitmaps back either.
    const RasterCache other = Open(RasterCache::kDefaultLimitBytes, "edition 2");
    EXPECT_FALSE(other.Find("a"));
    other.Keep("b", Sample(3));
  }
  const RasterCache cache = Open();
  EXPECT_FALSE(cache.Find("a")) << "the other edition started the file again";
  EXPECT_FALSE(cache.Find("b"));
}

TEST_F(RasterCacheTest, OneRunAtATimeUsesTheFile) {
  std::optional<RasterCache> first(std::in_place, file_, kEdition);
  EXPECT_THROW(Open(), std::runtime_error);
  first.reset();
  EXPECT_NO_THROW(Open());
}

TEST_F(RasterCacheTest, DamageCostsOnlyTheBitmapsThatItTouches) {
  std::uint64_t firstEnd = 0;
  {
    const RasterCache cache = Open();
    cache.Keep("a", Sample(1));
    firstEnd = FileSize();
    cache.Keep("b", Sample(2));
  }
  ChangeByteAt(firstEnd - 8);  // Among the first bitmap's pixels.
  {
    const RasterCache cache = Open();
    EXPECT_FALSE(cache.Find("a"));
    ExpectSame(cache.Find("b"), Sample(2));
    // The new record for a replaces the damaged one and goes behind b. It is then the last in the
    // file, so the cut of 5 bytes further down hits a and not b.
    cache.Keep("a", Sample(3));
    ExpectSame(cache.Find("a"), Sample(3));
  }
  {
    const RasterCache cache = Open();
    ExpectSame(cache.Find("a"), Sample(3));
    ExpectSame(cache.Find("b"), Sample(2));
  }

  // As a run that ended while it wrote the last record leaves the file.
  std::filesystem::resize_file(file_, FileSize() - 5);
  {
    const RasterCache cache = Open();
    EXPECT_FALSE(cache.Find("a"));
    ExpectSame(cache.Find("b"), Sample(2));
    // Written after the cut. That c is found at the next opening shows that the torn end does not
    // spoil what follows it.
    cache.Keep("c", Sample(4));
  }
  const RasterCache cache = Open();
  ExpectSame(cache.Find("b"), Sample(2));
  ExpectSame(cache.Find("c"), Sample(4));
}

TEST_F(RasterCacheTest, StartsAgainEmptyRatherThanOutgrowItsLimit) {
  std::uint64_t recordSize = 0;
  {
    const RasterCache cache = Open();
    cache.Keep("a", Sample(1));
    recordSize = FileSize();
  }
  std::filesystem::remove(file_);
  // There is room for a and b. c would go over the limit, so the file starts again with c alone
  // and is as long as it was with one record, since these samples are all 3 by 2.
  const RasterCache cache = Open(2 * recordSize);
  cache.Keep("a", Sample(1));
  cache.Keep("b", Sample(2));
  cache.Keep("c", Sample(3));
  EXPECT_FALSE(cache.Find("a"));
  EXPECT_FALSE(cache.Find("b"));
  ExpectSame(cache.Find("c"), Sample(3));
  EXPECT_EQ(FileSize(), recordSize);
  // What is only drawn ahead of need does not push out what is there.
  cache.Keep("d", Sample(4), /*ahead=*/true);
  // Beside c and d there is no room for e, and a bitmap kept ahead may not start the file again,
  // so e is dropped.
  cache.Keep("e", Sample(5), /*ahead=*/true);
  ExpectSame(cache.Find("c"), Sample(3));
  ExpectSame(cache.Find("d"), Sample(4));
  EXPECT_FALSE(cache.Find("e"));
}

TEST_F(RasterCacheTest, ThreadsShareIt) {
  constexpr int kThreads = 4;
  constexpr int kEach = 40;
  // With room for a few records only, the file starts again while other threads read it.
  for (const std::uint64_t limit : {RasterCache::kDefaultLimitBytes, std::uint64_t{1000}}) {
    std::filesystem::remove(file_);
    const bool isRoomy = limit == RasterCache::kDefaultLimitBytes;
    {
      const RasterCache cache = Open(limit);
      // Declared after the cache, so the threads are joined before it closes.
      std::vector<std::jthread> threads;
      for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&cache, thread, isRoomy] {
          for (int i = 0; i < kEach; ++i) {
            const int seed = thread * kEach + i;
            cache.Keep(std::to_string(seed), Sample(seed));
            // Seven names that the threads write over and over. Each name has the same bitmap
            // whoever writes it, so the outcome does not depend on their order.
            cache.Keep(std::to_string(seed % 7), Sample(seed % 7));
            const std::optional<Rasterised> found = cache.Find(std::to_string(seed));
            if (found || isRoomy) ExpectSame(found, Sample(seed));
          }
        });
      }
    }
    const RasterCache cache = Open(limit);
    for (int seed = 0; seed < kThreads * kEach; ++seed) {
      const std::optional<Rasterised> found = cache.Find(std::to_string(seed));
      if (found || isRoomy) ExpectSame(found, Sample(seed));
    }
  }
}

TEST_F(RasterCacheTest, WhatIsKeptIsMadeOnceAndWhatIsNotWholeIsNotKept) {
  int made = 0;
  int named = 0;
  const auto name = [&named] {
    ++named;
    return std::string("e");
  };
  const auto make = [&made](bool isWhole) {
    return [&made, isWhole](bool& whole) {
      ++made;
      whole = isWhole;
      return Sample(5);
    };
  };
  for (int run = 0; run < 2; ++run) {
    const RasterCache cache = Open();
    // Not whole, so not kept, and both runs make it. In the next loop the first run makes and
    // keeps it and the second finds it, hence 3.
    ExpectSame(KeptOrMade(&cache, name, make(false)), Sample(5));
  }
  EXPECT_EQ(made, 2);
  for (int run = 0; run < 2; ++run) {
    const RasterCache cache = Open();
    ExpectSame(KeptOrMade(&cache, name, make(true)), Sample(5));
  }
  EXPECT_EQ(made, 3);
  KeptOrMade(nullptr, name, make(true));
  EXPECT_EQ(made, 4);
  EXPECT_EQ(named, 4) << "no name is worked out without a cache";

  // Ahead of need, what is made is kept but not handed back, and what is kept is not read.
  std::filesystem::remove(file_);
  const RasterCache cache = Open();
  // The first round makes and keeps the bitmap, which brings the count to 5; the second finds the
  // name there and makes nothing. Both hand back a bitmap of 1 by 1 instead of the 3 by 2 one.
  for (int fill = 0; fill < 2; ++fill)
    EXPECT_EQ(KeptOrMade({&cache, /*onlyFills=*/true}, name, make(true)).bitmap.size, (PixelSize{1, 1}));
  EXPECT_EQ(made, 5);
  ExpectSame(KeptOrMade(&cache, name, make(true)), Sample(5));
  EXPECT_EQ(made, 5);
}

}  // namespace
}  // namespace ladle::engine
