/*
 * Scrolls by changing the content's anchored position, always through Shift, which holds it to the
 * view's edges. A drag moves the content at once and also feeds the glide, which LateUpdate plays
 * out after the release. The wheel, a press inside and a position set by code stop the glide
 * first.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/runtime/frame_time.h"
#include "engine/view/view_state.h"

namespace ladle::engine {
namespace {

constexpr float kPixelsPerNotch = 120;

}  // namespace

void ScrollView::Load(const Attributes& attributes) {
  HitArea::Load(attributes);
  axes_ = attributes.Choice<Vec2>("axis", {{"vertical", {0, 1}}, {"horizontal", {1, 0}}, {"both", {1, 1}}},
                                  axes_);
}

void ScrollView::Bind() {
  const Node& node = GetNode();
  if (node.ChildCount() > 1 && node.Child(1).Name() == "thumb") thumb_ = node.Child(1);
  // A finger laid on a gliding list stops it.
  Keep(Input().pressed.Connect([this](const Node* hit) {
    if (hit && hit->IsWithin(GetNode())) StopMovement();
  }));
}

void ScrollView::Shape(ViewState& view) {
  if (!view.isHidden) {
    // The content may have grown or shrunk since it was last seen.
    Shift({}, axes_);
    PlaceThumb();
  }
  HitArea::Shape(view);
  // Intersected, not replaced, so that a nested view stays within the clip it was given.
  view.clip = view.clip.Intersection(view.ToScreen().Bounds(GetNode().LocalRect()));
}

Rect ScrollView::ContentRect() const { return Content().ToParent().Bounds(Content().LocalRect()); }

Vec2 ScrollView::Slack() const {
  const Vec2 over = ContentRect().Size() - GetNode().Size();
  return {std::max(over.x, 0.0f), std::max(over.y, 0.0f)};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 hidden = GetNode().LocalRect().min - ContentRect().min;
  const Vec2 slack = Slack();
  // An axis without overhang has nothing to divide by and reads as left or top.
  return {slack.x > 0 ? Clamp01(hidden.x / slack.x) : 0, slack.y > 0 ? Clamp01(hidden.y / slack.y) : 1};
}

// The axes switched off hold the player, not the code: it moves any axis that the content overhangs.
void ScrollView::SetNormalizedPosition(Vec2 position) {
  StopMovement();
  const Vec2 slack = Slack();
  const Vec2 axes{axes_.x != 0 || slack.x > 0 ? 1.0f : 0.0f, axes_.y != 0 || slack.y > 0 ? 1.0f : 0.0f};
  // With a slack of 300 and a position of 1, the content's lower edge belongs 300 below the
  // view's; the distance is whatever is left to get there.
  Shift(GetNode().LocalRect().min - slack * position - ContentRect().min, axes);
}

// Never shows beyond the content's edges. Content smaller than the view rests where its anchors put it.
void ScrollView::Shift(Vec2 distance, Vec2 axes) {
  const Rect view = GetNode().LocalRect();
  const Rect content = ContentRect();
  const Vec2 least = view.max - content.max;
  const Vec2 most = view.min - content.min;
  const Vec2 before = Content().AnchoredPosition();
  Vec2 offset = before;
  for (const int axis : {0, 1}) {
    if (axes[axis] == 0) continue;
    // For a view from 0 to 100 and content from -50 to 250, the move may be from -150 to 50.
    // Content that does not overhang would cross these bounds, which std::clamp does not allow, so
    // it gets offset 0.
    offset[axis] =
        least[axis] < most[axis] ? offset[axis] + std::clamp(distance[axis], least[axis], most[axis]) : 0;
  }
  Content().SetAnchoredPosition(offset);
  // A distance of zero only corrects the position after a change of size, and is not reported as
  // scrolling.
  if (offset != before && distance != Vec2{}) onScrolled.Raise();
}

void ScrollView::ScrollBy(Vec2 screenDistance) {
  Shift(ToScreen(GetNode()).Inverse().ApplyToVector(screenDistance), axes_);
}

void ScrollView::PlaceThumb() const {
  if (!thumb_) return;
  const float height = GetNode().Size().y;
  // A height of 200 with 600 of slack gives a share of 0.25, so at position 1 the thumb spans 0.75
  // to 1.
  const float share = Slack().y > 0 ? height / (height + Slack().y) : 1;
  const float bottom = NormalizedPosition().y * (1 - share);
  thumb_->SetAnchors({{1, bottom}, {1, bottom + share}});
  thumb_->SetScale(share < 1 ? 1.0f : 0.0f);
}

bool ScrollView::WantsDrag(Vec2 direction) const {
  // A tie counts as vertical.
  return axes_[std::abs(direction.x) > std::abs(direction.y) ? 0 : 1] != 0;
}

bool ScrollView::OnWheel(float notchesUp) {
  StopMovement();
  const float distance = notchesUp * kPixelsPerNotch;
  ScrollBy(axes_.y != 0 ? Vec2{0, -distance} : Vec2{distance, 0});
  // Depends on the axes alone, not on whether the content moved.
  return axes_ != Vec2{};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  glide_.Pull(event.delta);
  ScrollBy(event.delta);
}

void ScrollView::LateUpdate() {
  // Advance has to run while the view is held too, since that is when it turns the pulls into a
  // speed.
  if (const Vec2 distance = glide_.Advance(Time().RealDelta()); distance != Vec2{}) ScrollBy(distance);
}

}  // namespace ladle::engine
