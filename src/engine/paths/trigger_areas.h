// Areas that act on the bodies of one tag as those move into and within them.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace ladle::engine {

// Whether the line from `from` to `to` has a point in `area`.
constexpr bool Crosses(const Rect& area, Vec2 from, Vec2 to) {
  float first = 0;
  float last = 1;
  for (int axis = 0; axis < 2; ++axis) {
    const float span = to[axis] - from[axis];
    if (span == 0) {
      if (from[axis] < area.min[axis] || from[axis] > area.max[axis]) return false;
      continue;
    }
    const float low = (area.min[axis] - from[axis]) / span;
    const float high = (area.max[axis] - from[axis]) / span;
    first = std::max(first, std::min(low, high));
    last = std::min(last, std::max(low, high));
  }
  return first <= last;
}

template <class Body>
class TriggerAreas {
 public:
  struct Area {
    Rect bounds;
    std::string tag;
    // Either may be empty. A step that jumps right over the area still enters it.
    std::function<void(Body&)> onEnter;
    std::function<void(Body&)> onStay;
  };

  void Add(Area area) { areas_.push_back(std::move(area)); }

  // To be called for each step that a body takes.
  void Moved(Body& body, std::string_view tag, Vec2 from, Vec2 to) const {
    for (const Area& area : areas_) {
      if (area.tag != tag) continue;
      if (area.onEnter && !area.bounds.Contains(from) && Crosses(area.bounds, from, to)) area.onEnter(body);
      if (area.onStay && area.bounds.Contains(to)) area.onStay(body);
    }
  }

 private:
  std::vector<Area> areas_;
};

}  // namespace ladle::engine
