// A way from one point to another, as the corners to pass.
#pragma once

#include <vector>

#include "engine/math/vec2.h"

namespace ladle::engine {

struct Waypoint {
  Vec2 position;
  // Reached from the waypoint before it over a link, not on foot.
  bool overLink = false;
};

// It leaves out the start, and its last waypoint is the goal.
using Path = std::vector<Waypoint>;

}  // namespace ladle::engine
