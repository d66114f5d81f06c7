// How a painter goes to the file that keeps rasterised bitmaps from one run to the next, if it has one.
#pragma once

namespace ladle::engine {

class RasterCache;

struct CacheUse {
  // Implicit, as most painters only find and keep.
  CacheUse(const RasterCache* cache = nullptr, bool onlyFills = false) : cache(cache), onlyFills(onlyFills) {}

  const RasterCache* cache;
  // Ahead of need, it only adds what is not kept yet, and draws nothing of it.
  bool onlyFills;
};

}  // namespace ladle::engine
