// Keeps rasterised bitmaps in a file from one run to the next, so that a picture met again is read in place
// of being drawn again: most of what a window costs the first time it opens is drawing its art and text.
//
// A bitmap is named by everything that it depends on of its own, which the caller spells out. What every
// bitmap depends on, such as the libraries that draw them and this program, is the cache's `edition`: the
// file begins with it, and a file of another edition starts again empty. Then comes a run of records, each a
// bitmap, its name and a check over both, added at the end as they are drawn. A record cut short, as by a
// run that ended while writing, ends the file there; one that fails its check or names another bitmap is as
// if absent, and is drawn and added again. When the file would outgrow its limit it starts again empty.
// While a run uses the file no other run may: a second one keeps nothing. Threads may share a cache.
#pragma once

#include <cstdint>
#include <filesystem>
#include <latch>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/gfx/cache_use.h"
#include "engine/gfx/raster_queue.h"

namespace ladle::engine {

class RasterCache {
 public:
  static constexpr std::uint64_t kDefaultLimitBytes = 64 << 20;

  // Opens the file, or makes it and its folder. Throws when that fails, or when another run uses it.
  RasterCache(const std::filesystem::path& file, std::string_view edition,
              std::uint64_t limitBytes = kDefaultLimitBytes);
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;
  ~RasterCache();

  std::optional<Rasterised> Find(std::string_view name) const;
  // Whether a record of that name is kept, without reading or checking it.
  bool Has(std::string_view name) const;
  // A bitmap that cannot be added is only drawn again next time; the first such failure is logged. One that
  // would outgrow the file's limit starts the file again, unless it is only `ahead` of need.
  void Keep(std::string_view name, const Rasterised& done, bool ahead = false) const;

 private:
  struct Span {
    std::uint64_t offset;
    std::uint64_t size;
  };

  // The record's bitmap, if it is whole and named `name`.
  std::optional<Rasterised> Read(Span span, std::string_view name) const;
  // Reads the records in the file, and cuts it after the last whole one. Nothing is looked for or kept
  // before it is done.
  void ReadIndex();

  std::uint64_t limitBytes_;
  std::uint64_t recordsStart_ = 0;
  int file_ = -1;
  mutable std::mutex mutex_;
  // By the hash of the name. Two names with one hash share a record, which only the last added finds.
  mutable std::unordered_map<std::size_t, Span> index_;
  mutable std::uint64_t end_ = 0;
  mutable bool hasFailed_ = false;
  std::latch indexRead_{1};
  std::jthread indexReader_;
};

// The bitmap that `name()` names, from the cache if it is kept there; else what `make()` gives, which is kept
// there unless `make` says that it is not whole. With no cache, `make()` alone: the name is only worked out
// where it is needed. A use that only fills the cache gets a blank pixel in place of every bitmap.
template <class Name, class Make>
Rasterised KeptOrMade(CacheUse use, const Name& name, const Make& make) {
  bool isWhole = true;
  if (!use.cache) return make(isWhole);
  const std::string named = name();
  if (use.onlyFills) {
    if (use.cache->Has(named)) return {Bitmap({1, 1}), {}};
  } else if (std::optional<Rasterised> kept = use.cache->Find(named)) {
    return std::move(*kept);
  }
  Rasterised made = make(isWhole);
  if (isWhole) use.cache->Keep(named, made, use.onlyFills);
  return use.onlyFills ? Rasterised{Bitmap({1, 1}), {}} : made;
}

}  // namespace ladle::engine
