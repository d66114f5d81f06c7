/*
 * Collects rectangles in two stages: Add grows a single pending run while that costs no extra
 * pixels, and Gather merges each finished run into the kept list. Push and Remove keep the table
 * of pairwise costs in step with that list, and Gather picks the cheapest pair from it when the
 * list grows too long.
 */
#include "engine/gfx/pixel_region.h"

#include <tuple>

namespace ladle::engine {

void PixelRegion::Add(const PixelRect& area) {
  if (IsEmpty(area)) return;
  if (!IsEmpty(run_) && Joins(run_, area)) {
    run_ = Union(run_, area);
    return;
  }
  Gather(std::exchange(run_, area));
}

void PixelRegion::Gather(const PixelRect& area) {
  if (IsEmpty(area)) return;
  PixelRect grown = area;
  for (std::size_t i = 0; i < rects_.size();) {
    if (Joins(rects_[i], grown)) {
      grown = Union(grown, rects_[i]);
      Remove(i);
      // Having grown, it may now join rectangles already passed over, so the search starts again.
      i = 0;
    } else {
      ++i;
    }
  }
  Push(grown);
  if (rects_.size() <= kMostRectangles) return;
  std::size_t best[2] = {0, 1};
  for (std::size_t a = 0; a < rects_.size(); ++a) {
    for (std::size_t b = a + 1; b < rects_.size(); ++b) {
      if (extra_[a][b] < extra_[best[0]][best[1]]) std::tie(best[0], best[1]) = std::tuple(a, b);
    }
  }
  const PixelRect merged = Union(rects_[best[0]], rects_[best[1]]);
  // The higher index goes first: Remove moves the last rectangle into the gap, and that could
  // otherwise be the other of the pair.
  Remove(best[1]);
  Remove(best[0]);
  Gather(merged);
}

void PixelRegion::Push(const PixelRect& area) {
  const std::size_t added = rects_.size();
  rects_.push_back(area);
  for (std::size_t other = 0; other < added; ++other) {
    extra_[added][other] = extra_[other][added] =
        Area(Union(area, rects_[other])) - Area(area) - Area(rects_[other]);
  }
}

void PixelRegion::Remove(std::size_t index) {
  const std::size_t last = rects_.size() - 1;
  rects_[index] = rects_[last];
  rects_.pop_back();
  if (index == last) return;
  for (std::size_t other = 0; other < last; ++other) {
    if (other != index) extra_[index][other] = extra_[other][index] = extra_[last][other];
  }
}

}  // namespace ladle::engine
