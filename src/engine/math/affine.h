// A mapping from one coordinate space to another: scale, rotation, then translation.
#pragma once

#include <cmath>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace ladle::engine {

struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Positive degrees turn anticlockwise.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
  }

  constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }

  // The upright box round the mapped rectangle.
  constexpr Rect Bounds(const Rect& rect) const {
    const Vec2 first = Apply(rect.min);
    return Rect{first, first}
        .Including(Apply(rect.max))
        .Including(Apply({rect.min.x, rect.max.y}))
        .Including(Apply({rect.max.x, rect.min.y}));
  }

  constexpr float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

  // A mapping that flattens everything has no inverse; it gives one that sends all points to zero.
  constexpr Affine Inverse() const {
    const float det = Determinant();
    if (det == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {}};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }

  // `inner` applies first.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.ApplyToVector(inner.xAxis), outer.ApplyToVector(inner.yAxis), outer.Apply(inner.origin)};
  }
};

}  // namespace ladle::engine
