/*
 * Replaces each vertex's colour, alpha included, with one chosen by its height in the mesh.
 * ModifyMesh scales the heights to 0 at the lowest vertex and 1 at the highest, and ColorAt blends
 * from the bottom colour through an even mixture at center_ to the top colour.
 */
#include "shell/effects/text_gradient.h"

#include <algorithm>
#include <cmath>

namespace ladle::shell {

namespace {

// Mixes in whole steps of a byte, rounding down.
engine::Color MixBytes(engine::Color from, engine::Color to, float share) {
  const auto mix = [share](float a, float b) {
    // Halfway between 0 and 255 is 127.5, which becomes 127.
    return std::floor(std::lerp(std::round(a * 255), std::round(b * 255), share)) / 255;
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace

void UICustomTextGradient::Load(const engine::Attributes& attributes) {
  topColor_ = attributes.Colour("topColor", topColor_);
  bottomColor_ = attributes.Colour("bottomColor", bottomColor_);
  center_ = engine::Clamp01(attributes.Float("center", center_));
}

void UICustomTextGradient::ModifyMesh(engine::Mesh& mesh) {
  // minmax must not be given an empty range.
  if (mesh.empty()) return;
  const auto [lowest, highest] =
      std::ranges::minmax(mesh, {}, [](const engine::MeshVertex& vertex) { return vertex.position.y; });
  const float span = highest.position.y - lowest.position.y;
  for (engine::MeshVertex& vertex : mesh)
    vertex.color = ColorAt(span > 0 ? (vertex.position.y - lowest.position.y) / span : 0);
}

engine::Color UICustomTextGradient::ColorAt(float height) const {
  // At either end one half of the gradient has no height, so a single colour is used; at 1 the
  // division by 1 - center_ would also be by zero.
  if (center_ == 0) return bottomColor_;
  if (center_ == 1) return topColor_;
  const engine::Color middle = MixBytes(bottomColor_, topColor_, 0.5f);
  // With center_ at 0.25, a height of 0.125 is halfway from bottom to middle and 0.625 halfway
  // from middle to top.
  return height < center_ ? MixBytes(bottomColor_, middle, height / center_)
                          : MixBytes(middle, topColor_, (height - center_) / (1 - center_));
}

}  // namespace ladle::shell
