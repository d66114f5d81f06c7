// The view of the world: its node's position is at the centre of the screen.
#pragma once

#include "engine/math/affine.h"
#include "engine/math/screen.h"
#include "engine/scene/node.h"

namespace ladle::engine {

// Attribute: cameraSize.
class Camera : public Component {
 public:
  // The one enabled last, or none.
  static Camera* Main();

  // Half the height that it shows, in world units.
  float Size() const { return size_; }
  void SetSize(float size) { size_ = size; }

  // The part of the world that it shows.
  Rect View() const;

 protected:
  void Load(const Attributes& attributes) override { size_ = attributes.Float("cameraSize", size_); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  float size_ = kDefaultCameraSize;
};

// Through the main camera; without one, as if a default camera stood at the origin.
Affine WorldToScreen();
inline Vec2 WorldToScreen(Vec2 point) { return WorldToScreen().Apply(point); }
inline Vec2 ScreenToWorld(Vec2 point) { return WorldToScreen().Inverse().Apply(point); }

}  // namespace ladle::engine
