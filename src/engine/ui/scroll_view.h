// A window on something larger, moved by dragging or by the wheel.
#pragma once

#include "base/signal.h"
#include "engine/input/targets.h"
#include "engine/ui/glide.h"
#include "engine/ui/hit_area.h"

namespace ladle::engine {

// Clips and scrolls its first child. A second child named "thumb" shows the vertical position.
// A drag across its axis goes to a scroll view further up.
// Attribute: axis = vertical (the default), horizontal or both.
class ScrollView : public HitArea, public DragTarget {
 public:
  base::Signal<> onScrolled;

  Node& Content() const { return GetNode().Child(0); }

  // (0, 0) shows the content's bottom left corner and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  void SetAxes(bool horizontal, bool vertical) { axes_ = {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
  void StopMovement() { glide_.Stop(); }

  void Shape(ViewState& view) override;
  bool WantsDrag(Vec2 direction) const override;
  bool OnWheel(float notchesUp) override;
  void OnBeginDrag(const PointerEvent&) override { glide_.Grab(); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { glide_.LetGo(); }

 protected:
  void Load(const Attributes& attributes) override;
  void Bind() override;
  void OnDisable() override { glide_ = {}; }
  void LateUpdate() override;

 private:
  Rect ContentRect() const;

  // How far the content overhangs the view on each axis.
  Vec2 Slack() const;
  void ScrollBy(Vec2 screenDistance);
  // Moves only along the axes that are not 0 in `axes`.
  void Shift(Vec2 distance, Vec2 axes);
  void PlaceThumb() const;

  Vec2 axes_{0, 1};
  Glide glide_;
  Handle<Node> thumb_;
};

}  // namespace ladle::engine
