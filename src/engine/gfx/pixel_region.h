// A region of the canvas kept as a few rectangles of pixels, which may overlap: every pixel added is in it,
// and at most as many more as joining rectangles costs.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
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

  void Clear() { rects_.clear(); }
  // Rectangles that touch become one where that costs no more pixels; past the most, the two that cost
  // fewest pixels together do.
  void Add(const PixelRect& area);
  const std::vector<PixelRect>& Rects() const { return rects_; }

 private:
  // Keeps `extra_` beside `rects_`.
  void Push(const PixelRect& area);
  // The last rectangle takes its place.
  void Remove(std::size_t index);

  std::vector<PixelRect> rects_;
  // How many more pixels each two rectangles would cost as one than apart.
  std::array<std::array<long, kMostRectangles + 1>, kMostRectangles + 1> extra_{};
};

}  // namespace ladle::engine
