#include "shell/effects/text_gradient.h"

#include <algorithm>

namespace ladle::shell {

void UICustomTextGradient::Load(const engine::Attributes& attributes) {
  topColor_ = attributes.Colour("topColor", topColor_);
  bottomColor_ = attributes.Colour("bottomColor", bottomColor_);
  center_ = engine::Clamp01(attributes.Float("center", center_));
}

void UICustomTextGradient::ModifyMesh(engine::Mesh& mesh) {
  if (mesh.empty()) return;
  const auto [lowest, highest] =
      std::ranges::minmax(mesh, {}, [](const engine::MeshVertex& vertex) { return vertex.position.y; });
  const float span = highest.position.y - lowest.position.y;
  for (engine::MeshVertex& vertex : mesh)
    vertex.color = ColorAt(span > 0 ? (vertex.position.y - lowest.position.y) / span : 0);
}

engine::Color UICustomTextGradient::ColorAt(float height) const {
  if (center_ == 0) return bottomColor_;
  if (center_ == 1) return topColor_;
  const engine::Color middle = Lerp(bottomColor_, topColor_, 0.5f);
  return height < center_ ? Lerp(bottomColor_, middle, height / center_)
                          : Lerp(middle, topColor_, (height - center_) / (1 - center_));
}

}  // namespace ladle::shell
