// A component that changes the triangles of the image or label on its node, to outline, shadow or shade it.
#pragma once

#include "engine/gfx/mesh.h"
#include "engine/scene/node.h"

namespace ladle::engine {

class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;
};

// Runs the node's enabled effects in their order.
inline void ApplyMeshEffects(const Node& node, Mesh& mesh) {
  for (const auto& component : node.Components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component.get());
    if (effect && effect->IsEnabled()) effect->ModifyMesh(mesh);
  }
}

}  // namespace ladle::engine
