/*
 * Both this view and the nearest scroll view above it are told that a drag begins and ends, but
 * the moves go to one of them. Movement adds up until an axis passes its threshold, and that
 * choice holds until the next drag begins.
 */
#include "shell/widgets/nested_scroll_rect.h"

#include <cmath>
#include <utility>

namespace ladle::shell {
namespace {

constexpr float kDecidingDistance = 5;
// A sideways strip gives a drag up less readily, as thumbs do not move level.
constexpr float kDecidingRise = 20;
constexpr float kPageDistance = 200;

}  // namespace

void NestedScrollRect::OnBeginDrag(const engine::PointerEvent& event) {
  dragState_ = DragState::Undecided;
  dragPos_ = {};
  ScrollView::OnBeginDrag(event);
  if (engine::ScrollView* outer = Outer()) outer->OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(const engine::PointerEvent& event) {
  dragPos_ += event.delta;
  if (dragState_ == DragState::Undecided) {
    if (std::abs(dragPos_.x) > kDecidingDistance) dragState_ = DragState::Sideways;
    // Tested second, so upright wins if one movement passes both thresholds: in a sideways strip
    // (6, 21) is upright, while (6, 15) is sideways.
    if (std::abs(dragPos_.y) > (IsHorizontal() ? kDecidingRise : kDecidingDistance))
      dragState_ = DragState::Upright;
    if (dragState_ == DragState::Undecided) return;
  }
  if ((dragState_ == DragState::Sideways) == IsHorizontal()) {
    ScrollView::OnDrag(event);
  } else if (engine::ScrollView* outer = Outer()) {
    outer->OnDrag(event);
    ScrollView::OnEndDrag(event);
  }
}

void NestedScrollRect::OnEndDrag(const engine::PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  if (engine::ScrollView* outer = Outer()) outer->OnEndDrag(event);

  if (dragState_ != DragState::Sideways || !IsHorizontal()) return;
  const float distance = dragPos_.x;
  if (std::abs(distance) <= kPageDistance) {
    onPageTurn.Raise(PageTurn::DragCurr);
  } else {
    // Dragging by -250 raises DragRight; exactly 200 either way still counts as DragCurr.
    onPageTurn.Raise(distance < 0 ? PageTurn::DragRight : PageTurn::DragLeft);
  }
}

}  // namespace ladle::shell
