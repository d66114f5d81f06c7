/*
 * Every move made here ends in Place, which keeps the view within the bounds. A drag feeds the
 * glide as it pans, and LateUpdate pans on by whatever the glide gives back, while LookAt stops
 * the glide before it jumps.
 */
#include "engine/ui/touch_camera.h"

#include <algorithm>

#include "engine/runtime/frame_time.h"

namespace ladle::engine {

void TouchCamera::SetBounds(const Rect& bounds) {
  bounds_ = bounds;
  LookAt(GetNode().Position());
}

void TouchCamera::LookAt(Vec2 point) {
  glide_.Stop();
  Place(point);
}

void TouchCamera::Place(Vec2 point) {
  const Vec2 center = bounds_.Center();
  const Vec2 room = (bounds_.Size() - View().Size()) / 2;
  for (const int axis : {0, 1}) {
    // With no room on an axis both limits meet at the centre; a negative reach would turn the
    // clamp's limits round.
    const float reach = std::max(room[axis], 0.0f);
    point[axis] = std::clamp(point[axis], center[axis] - reach, center[axis] + reach);
  }
  GetNode().SetPosition(point);
}

void TouchCamera::Pan(Vec2 screenDistance) {
  // Minus, so that the world follows the finger: in a view 10 units high on a screen 1000 high, a
  // drag of 100 moves the camera 1 unit the other way.
  Place(GetNode().Position() - screenDistance * (View().Height() / kScreenSize.y));
}

bool TouchCamera::OnWheel(float notchesUp) {
  if (!locked_) LookAt(GetNode().Position() + Vec2{0, notchesUp});
  return !locked_;
}

void TouchCamera::OnDrag(const PointerEvent& event) {
  glide_.Pull(event.delta);
  Pan(event.delta);
}

void TouchCamera::LateUpdate() {
  if (const Vec2 distance = glide_.Advance(Time().RealDelta()); distance != Vec2{}) Pan(distance);
}

}  // namespace ladle::engine
