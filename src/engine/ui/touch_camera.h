// A camera that the player moves by dragging the world or turning the wheel.
#pragma once

#include "engine/input/targets.h"
#include "engine/ui/glide.h"
#include "engine/view/camera.h"

namespace ladle::engine {

class TouchCamera : public Camera, public DragTarget {
 public:
  // It never shows beyond these; on an axis where they are smaller than its view it is centred on them.
  void SetBounds(const Rect& bounds);

  // As near to the point as the bounds allow.
  void LookAt(Vec2 point);
  void SetLocked(bool locked) { locked_ = locked; }

  bool WantsDrag(Vec2) const override { return !locked_; }
  bool OnWheel(float notchesUp) override;
  void OnBeginDrag(const PointerEvent&) override { glide_.Grab(); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { glide_.LetGo(); }

 protected:
  void LateUpdate() override;

 private:
  void Pan(Vec2 screenDistance);
  void Place(Vec2 point);

  Rect bounds_;
  Glide glide_;
  bool locked_ = false;
};

}  // namespace ladle::engine
