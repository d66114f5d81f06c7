// A region of the canvas kept as a few rectangles of pixels, which may overlap: every pixel added is in it,
// and at most as many more as joining rectangles costs.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/gfx/bitmap.h"

namespace ladle::engine {

constexpr int Right(const PixelRect& rect) { return rect.x + rect.width; }
constexpr int Bottom(const PixelRect& rect) { return rect.y + rect.height; }
constexpr long Area(const PixelRect& rect) { return static_cast<long>(rect.width) * rect.height; }
constexpr bool IsEmpty(const PixelRect& rect) { return rect.width <= 0 || rect.height <= 0; }

constexpr PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::max(0, std::min(Right(a), Right(b)) - x),
          std::max(0, std::min(Bottom(a), Bottom(b)) - y)};
}

constexpr PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(Right(a), Right(b)) - x, std::max(Bottom(a), Bottom(b)) - y};
}

// Overlapping or edge to edge.
constexpr bool Touch(const PixelRect& a, const PixelRect& b) {
  return a.x <= Right(b) && b.x <= Right(a) && a.y <= Bottom(b) && b.y <= Bottom(a);
}

// Two rectangles drawn as one cost no more pixels than apart.
constexpr bool Joins(const PixelRect& a, const PixelRect& b) {
  return Touch(a, b) && Area(Union(a, b)) <= Area(a) + Area(b);
}

class PixelRegion {
 public:
  // Further rectangles would cost more in draw calls than the pixels that they spare.
  static constexpr std::size_t kMostRectangles = 32;

  void Clear() {
    rects_.clear();
    run_ = {};
  }
  // Areas that come one after another, as the triangles of a figure do, are joined first where that costs no
  // more pixels, and gathered as one.
  void Add(const PixelRect& area);
  // Every area added, in at most `kMostRectangles` rectangles.
  const std::vector<PixelRect>& Rects() {
    Gather(std::exchange(run_, {}));
    return rects_;
  }

 private:
  // Rectangles that touch become one where that costs no more pixels; past the most, the two that cost
  // fewest pixels together do.
  void Gather(const PixelRect& area);
  // Keeps `extra_` beside `rects_`.
  void Push(const PixelRect& area);
  // The last rectangle takes its place.
  void Remove(std::size_t index);

  std::vector<PixelRect> rects_;
  PixelRect run_;  // Of the areas added since the last was gathered.
  // How many more pixels each two rectangles would cost as one than apart.
  std::array<std::array<long, kMostRectangles + 1>, kMostRectangles + 1> extra_{};
};

}  // namespace ladle::engine
