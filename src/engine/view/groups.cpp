/*
 * Changes the view state that a subtree inherits: sorting groups open a layer, a canvas switches
 * to screen space, and the others combine their own setting with the inherited one.
 */
#include "engine/view/groups.h"

#include "engine/math/screen.h"
#include "engine/view/view_state.h"

namespace ladle::engine {

void SortingGroup::Shape(ViewState& view) {
  const bool isUi = view.IsUi();
  // UI layers all get height 0, so that equal orders fall back to tree order instead of position.
  view.BeginLayer({isUi, order_, isUi ? 0 : view.toWorld.origin.y});
}

void SortingGroup::CopyFrom(const Component& original, const CloneMap&) {
  order_ = static_cast<const SortingGroup&>(original).order_;
}

void Canvas::Bind() { GetNode().SetSize(kScreenSize); }

void Canvas::Shape(ViewState& view) {
  // The camera no longer counts from here down, so its moves and zoom leave the UI in place.
  view.worldToScreen = {};
  view.inPixels = true;
  view.BeginLayer({.isUi = true, .order = Order()});
}

void CanvasGroup::Shape(ViewState& view) {
  view.alpha *= alpha_;
  // A group cannot take input back once one above it has refused it.
  view.takesInput = view.takesInput && takesInput_;
}

void CanvasGroup::Load(const Attributes& attributes) {
  alpha_ = attributes.Float("alpha", 1);
  takesInput_ = attributes.Bool("takesInput", true);
}

void CanvasGroup::CopyFrom(const Component& original, const CloneMap&) {
  const auto& group = static_cast<const CanvasGroup&>(original);
  alpha_ = group.alpha_;
  takesInput_ = group.takesInput_;
}

void Clip::Shape(ViewState& view) {
  view.clip = view.clip.Intersection(view.ToScreen().Bounds(GetNode().LocalRect()));
}

}  // namespace ladle::engine
