/*
 * Answers whether a point hits an area: by its outline if it has one, else by the base class's
 * test, less the hole of an overlay.
 */
#include "engine/ui/hit_area.h"

#include "engine/view/view_state.h"

namespace ladle::engine {

void HitArea::Load(const Attributes& attributes) {
  Graphic::Load(attributes);
  polygon_ = attributes.Points("polygon");
}

// A ray from a point inside crosses the outline an odd number of times.
bool HitArea::Contains(Vec2 point) const {
  if (polygon_.empty()) return Graphic::Contains(point);
  bool inside = false;
  Vec2 from = polygon_.back();
  for (const Vec2 to : polygon_) {
    const bool spans = (from.y > point.y) != (to.y > point.y);
    // An edge that spans the point's height cannot be level, so the division is never by 0.
    if (spans && point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
    from = to;
  }
  return inside;
}

bool HoleOverlay::Contains(Vec2 point) const {
  if (!HitArea::Contains(point)) return false;
  // Compared on screen because the two nodes may have different transforms.
  return !hole_ || !ToScreen(*hole_).Bounds(hole_->LocalRect()).Contains(ToScreen(GetNode()).Apply(point));
}

void HoleOverlay::CopyFrom(const Component& original, const CloneMap& clones) {
  HitArea::CopyFrom(original, clones);
  hole_ = clones.Remap(static_cast<const HoleOverlay&>(original).hole_);
}

}  // namespace ladle::engine
