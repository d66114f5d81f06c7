/*
 * Keeps one shared list of cameras in the order they were enabled and maps the world to the screen
 * through its last entry.
 */
#include "engine/view/camera.h"

#include <vector>

#include "engine/runtime/service.h"

namespace ladle::engine {
namespace {

struct EnabledCameras {
  std::vector<Camera*> list;
};

}  // namespace

Camera* Camera::Main() {
  const auto& cameras = Service<EnabledCameras>().list;
  return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() { Service<EnabledCameras>().list.push_back(this); }
// Taking out the last camera makes the one enabled before it the main one again.
void Camera::OnDisable() { std::erase(Service<EnabledCameras>().list, this); }

Rect Camera::View() const {
  return Rect::Centered(GetNode().Position(), kScreenSize * (2 * size_ / kScreenSize.y));
}

Affine WorldToScreen() {
  const Camera* camera = Camera::Main();
  // Pixels per world unit: a screen 1000 high and a size of 5 give 100.
  const float zoom = camera ? kScreenSize.y / (2 * camera->Size()) : kPixelsPerUnit;
  const Vec2 center = camera ? camera->GetNode().Position() : Vec2{};
  return Affine::From(-center * zoom, 0, {zoom, zoom});
}

}  // namespace ladle::engine
