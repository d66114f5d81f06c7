// Where a node is and how large: anchors, layouts and transforms.
#include "engine/math/screen.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"

namespace ladle::engine {

void Layout::Place(Node& child, const Rect& place) { child.placeInLayout_ = place; }

// Arranges the parent's layout on demand, when it is stale or the parent's rectangle has changed.
// Null means that no layout places this node, and its anchors count instead.
const Rect* Node::PlaceInLayout() const {
  Layout* layout = parent_ && !place_.ignoresLayout ? parent_->layout_ : nullptr;
  if (!layout) return nullptr;
  // This may arrange the layouts further up first, as the parent's size can itself depend on one.
  const Rect area = parent_->LocalRect();
  if (layout->stale_ || layout->arrangedFor_ != area) {
    // Both marks are set before Arrange, so that a child asked for its place during it does not
    // start it again.
    layout->stale_ = false;
    layout->arrangedFor_ = area;
    layout->Arrange(area);
  }
  return &placeInLayout_;
}

Rect Node::AnchoredArea() const {
  const Rect outer = parent_ ? parent_->LocalRect() : Rect{};
  // In a parent of 200 by 100 with its pivot in the middle, anchors (0, 1) to (1, 1) give the line
  // from (-100, 50) to (100, 50), which the margins then inset.
  return Rect{outer.At(place_.anchors.min), outer.At(place_.anchors.max)}.Inset(place_.margin);
}

// Where the pivot is when the offset is zero.
Vec2 Node::Origin() const {
  if (const Rect* place = PlaceInLayout()) return place->At(place_.pivot);

  // As for nearly all world objects: the anchor is the parent's pivot, so no size is needed.
  const Rect& anchors = place_.anchors;
  if (!parent_ || (anchors.min == parent_->place_.pivot && anchors.max == anchors.min)) return {};
  return AnchoredArea().At(place_.pivot);
}

Vec2 Node::LocalPosition() const { return Origin() + place_.offset; }
// Only the offset is stored: with an origin of (40, 0), position (100, 0) becomes offset (60, 0),
// and the node still follows its anchors when the parent changes.
void Node::SetLocalPosition(Vec2 position) { place_.offset = position - Origin(); }

Affine Node::ToParent() const {
  const float unit = place_.beginsPixelSpace ? 1 / kPixelsPerUnit : 1;
  // The unit applies to the scale alone, since the node's own position is measured in its parent's
  // units.
  return Affine::From(LocalPosition(), place_.rotation, place_.scale * unit);
}

Affine Node::ToWorld() const { return parent_ ? parent_->ToWorld() * ToParent() : ToParent(); }

Vec2 Node::Position() const { return parent_ ? parent_->ToWorld().Apply(LocalPosition()) : LocalPosition(); }

void Node::SetPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->ToWorld().Inverse().Apply(position) : position);
}

Vec2 Node::Size() const {
  // An inactive node takes no size from the layout and falls through to its anchors and its own
  // extent.
  if (const Rect* place = PlaceInLayout(); place && active_) return place->Size();
  const Vec2 span = place_.anchors.Size();
  if (span == Vec2{}) return PreferredSize();
  const Vec2 stretched = AnchoredArea().Size();
  if (span.x == 0) return {PreferredSize().x, stretched.y};
  // The height is measured for the stretched width: 300 wide less margins of 10 on either side
  // asks for the height at 280.
  return span.y == 0 ? Vec2{stretched.x, PreferredSize(stretched.x).y} : stretched;
}

Vec2 Node::PreferredSize(float maxWidth) const {
  const auto& [width, height] = place_.extent;
  if (width && height) return {*width, *height};
  // Its own width overrides the caller's limit, so a node 120 wide is measured at 120 whatever is
  // asked.
  maxWidth = width.value_or(maxWidth);
  // One result is kept, for one width; asking for another width replaces it.
  if (!measured_ || measured_->maxWidth != maxWidth) {
    // A layout speaks for the node, whatever is drawn behind its children.
    std::optional<Vec2> size = layout_ ? layout_->Measure(maxWidth) : std::nullopt;
    // The first component that gives a size decides; if none does, the size is zero.
    for (auto next = components_.begin(); !size && next != components_.end(); ++next)
      size = (*next)->Measure(maxWidth);
    measured_ = {maxWidth, size.value_or(Vec2{})};
  }
  return {width.value_or(measured_->size.x), height.value_or(measured_->size.y)};
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  const Vec2 corner = -(size * place_.pivot);
  return {corner, corner + size};
}

void Node::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void Node::SetExtent(int axis, float extent) {
  // An extent not yet set differs from any number, so setting 0 for the first time still counts as
  // a change.
  if (place_.extent[axis] == extent) return;
  place_.extent[axis] = extent;
  InvalidateLayout();
}

void Node::SetGrow(float grow) {
  if (place_.grow == grow) return;
  place_.grow = grow;
  InvalidateLayout();
}

void Node::InvalidateLayout() {
  measured_.reset();
  if (layout_) layout_->stale_ = true;
  // Climbs for as long as the parent has a layout, since each such parent's measure may depend on
  // this one.
  if (parent_ && parent_->layout_) parent_->InvalidateLayout();
}

std::vector<Node::LaidOut> Node::SaveLayout() {
  std::vector<LaidOut> saved;
  SaveLayout(saved);
  return saved;
}

void Node::SaveLayout(std::vector<LaidOut>& saved) {
  // The list holds plain pointers, so it must be restored while these nodes still exist.
  saved.push_back({this, measured_, placeInLayout_, layout_ && layout_->stale_,
                   layout_ ? layout_->arrangedFor_ : Rect{}});
  for (const auto& child : children_) child->SaveLayout(saved);
}

void Node::RestoreLayout(const std::vector<LaidOut>& saved) {
  for (const LaidOut& laidOut : saved) {
    Node& node = *laidOut.node;
    // Written directly, as InvalidateLayout would discard the very results being put back.
    node.measured_ = laidOut.measured;
    node.placeInLayout_ = laidOut.placeInLayout;
    if (node.layout_) {
      node.layout_->stale_ = laidOut.isLayoutStale;
      node.layout_->arrangedFor_ = laidOut.arrangedFor;
    }
  }
}

}  // namespace ladle::engine
