// An upright rectangle, and the four distances that inset one.
#pragma once

#include <algorithm>

#include "engine/math/vec2.h"

namespace ladle::engine {

// Negative values are not rejected, so Rect::Inset moves that edge outward.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Centered(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // A rectangle with no width or no height counts as empty, and so does an inverted one, whose max
  // lies below its min.
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  // (0, 0) is the bottom left corner and (1, 1) the top right.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

  // The edges count as inside, so a point on a shared edge is in both rectangles, although
  // Overlaps is false for two that merely touch.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

  // Nothing is clamped when the two are apart: x ranges 0..2 and 5..7 give 5..2, an inverted
  // result that IsEmpty reports.
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }

  // Growing a default Rect keeps the origin inside, since its zero corners take part in the min
  // and max.
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }

  // As y points up, the bottom inset raises min and the top inset lowers max.
  constexpr Rect Inset(const Insets& by) const {
    return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ladle::engine
