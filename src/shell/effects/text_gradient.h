// Colours the label on its node from bottom to top.
#pragma once

#include "engine/draw/mesh_effect.h"

namespace ladle::shell {

// Attributes: topColor, bottomColor; center, the height from 0 to 1 at which they are mixed evenly.
class UICustomTextGradient : public engine::MeshEffect {
 public:
  void ModifyMesh(engine::Mesh& mesh) override;

 protected:
  void Load(const engine::Attributes& attributes) override;

 private:
  engine::Color ColorAt(float height) const;

  engine::Color topColor_ = engine::kWhite;
  engine::Color bottomColor_ = engine::kBlack;
  float center_ = 0.5f;
};

}  // namespace ladle::shell
