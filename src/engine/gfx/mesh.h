// A graphic's own triangles, in its local design pixels with y up, before they are placed on the screen.
#pragma once

#include <vector>

#include "engine/gfx/atlas.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace ladle::engine {

struct MeshVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
  TextureId texture = TextureId::None;  // The same for the three corners of a triangle.
  bool opaqueTexture = false;           // So is this: its part of the texture hides what lies beneath.
};

// Three vertices a triangle.
using Mesh = std::vector<MeshVertex>;

// Lays `part` of the tile, in fractions of it from its bottom left, over `area`.
void AddQuad(Mesh& mesh, const Rect& area, const Tile& tile, Color color,
             const Rect& part = {{0, 0}, {1, 1}});

// Keeps what lies on the side of the line through `point` that `inward` points to.
void CutMesh(Mesh& mesh, Vec2 point, Vec2 inward);

// Keeps the slice round `centre` that starts straight up and sweeps `turns` (0 to 1) of the circle.
void CutMeshToSector(Mesh& mesh, Vec2 centre, float turns, bool clockwise);

}  // namespace ladle::engine
