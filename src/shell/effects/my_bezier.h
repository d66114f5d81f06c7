// A cubic curve between two points, each with a handle given relative to it.
#pragma once

#include "engine/math/vec2.h"

namespace ladle::shell {

struct MyBezier {
  engine::Vec2 p0;
  engine::Vec2 p1;  // from p0
  engine::Vec2 p2;  // from p3
  engine::Vec2 p3;

  constexpr engine::Vec2 GetPointAtTime(float t) const {
    const engine::Vec2 c = 3 * p1;
    const engine::Vec2 b = 3 * (p3 + p2 - (p0 + p1)) - c;
    const engine::Vec2 a = p3 - p0 - c - b;
    return ((a * t + b) * t + c) * t + p0;
  }
};

}  // namespace ladle::shell
