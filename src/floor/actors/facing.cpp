/*
 * Turns the gap between two points, or the -1, 0 and 1 of a map's attributes, into a side and a
 * face.
 */
#include "floor/actors/facing.h"

#include <cmath>

namespace ladle::floor {

Facing Facing::Towards(Vec2 from, Vec2 to) {
  // A gap of (2, 1) gives right and viewer, (1, 2) right and away, and no gap at all left and
  // viewer.
  const Vec2 gap = to - from;
  // A back is shown only for what lies more behind than beside.
  return {gap.x > 0 ? Side::Right : Side::Left, gap.y > std::abs(gap.x) ? Face::Away : Face::Viewer};
}

Facing Facing::OverriddenBy(const Attributes& attributes, std::string_view sideName,
                            std::string_view faceName) const {
  return {ReadSide(attributes, sideName, side),
          attributes.Choice(faceName, {{"-1", Face::Away}, {"0", Face::Keep}, {"1", Face::Viewer}}, face)};
}

void PutOnSide(Node& node, Side side) {
  const Vec2 at = node.AnchoredPosition();
  // Going by the absolute value lets a repeated call change nothing, where a mere change of sign
  // would swap sides.
  node.SetAnchoredPosition({side == Side::Left ? -std::abs(at.x) : std::abs(at.x), at.y});
}

Side ReadSide(const Attributes& attributes, std::string_view name, Side fallback) {
  return attributes.Choice(name, {{"-1", Side::Right}, {"0", Side::Keep}, {"1", Side::Left}}, fallback);
}

}  // namespace ladle::floor
