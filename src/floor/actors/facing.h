// The ways in which someone can be turned, with the numbers by which maps give them.
#pragma once

#include <string_view>

#include "floor/names.h"

namespace ladle::floor {

// The art faces left.
enum class Side { Right = -1, Keep = 0, Left = 1 };
enum class Face { Away = -1, Keep = 0, Viewer = 1 };

struct Facing {
  Side side = Side::Keep;
  Face face = Face::Keep;

  // That of someone at `from` who looks at `to`.
  static Facing Towards(Vec2 from, Vec2 to);

  // As an element's two attributes have it, where they are given.
  Facing OverriddenBy(const Attributes& attributes, std::string_view sideName,
                      std::string_view faceName) const;
};

// Moves a node to that side of its parent, as far out as it is now.
void PutOnSide(Node& node, Side side);

Side ReadSide(const Attributes& attributes, std::string_view name, Side fallback);

}  // namespace ladle::floor
