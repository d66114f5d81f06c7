// A scroll view inside another, which decides from the first movements which of the two a drag is for.
#pragma once

#include "engine/ui/scroll_view.h"

namespace ladle::shell {

// Raised when a sideways drag ends, for a window that shows one page at a time.
enum class PageTurn { DragLeft, DragCurr, DragRight };

class NestedScrollRect : public engine::ScrollView {
 public:
  base::Signal<PageTurn> onPageTurn;

  bool WantsDrag(engine::Vec2) const override { return true; }
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  enum class DragState { Undecided, Sideways, Upright };

  bool IsHorizontal() const { return ScrollView::WantsDrag({1, 0}); }
  engine::ScrollView* Outer() const { return GetNode().Parent()->GetInParents<engine::ScrollView>(); }

  DragState dragState_ = DragState::Undecided;
  engine::Vec2 dragPos_;
};

}  // namespace ladle::shell
