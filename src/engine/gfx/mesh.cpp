/*
 * Builds and cuts lists of triangles. A quad is laid over an area with texture coordinates from a
 * tile, and a cut by a line is the one operation from which slices of a circle are made.
 */
#include "engine/gfx/mesh.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace ladle::engine {

void AddQuad(Mesh& mesh, const Rect& area, const Tile& tile, Color color, const Rect& part) {
  const auto corner = [&](float x, float y, float u, float v) {
    // Fractions count from the bottom and the tile's corners from the top, so a `v` of 0 gives the
    // bottom right's y.
    const Vec2 uv{tile.uvTopLeft.x + (tile.uvBottomRight.x - tile.uvTopLeft.x) * u,
                  tile.uvBottomRight.y + (tile.uvTopLeft.y - tile.uvBottomRight.y) * v};
    return MeshVertex{{x, y}, color, uv, tile.texture, tile.opaque};
  };
  const MeshVertex bottomLeft = corner(area.min.x, area.min.y, part.min.x, part.min.y);
  const MeshVertex topLeft = corner(area.min.x, area.max.y, part.min.x, part.max.y);
  const MeshVertex topRight = corner(area.max.x, area.max.y, part.max.x, part.max.y);
  const MeshVertex bottomRight = corner(area.max.x, area.min.y, part.max.x, part.min.y);
  mesh.insert(mesh.end(), {bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft});
}

void CutMesh(Mesh& mesh, Vec2 point, Vec2 inward) {
  Mesh kept;
  for (std::size_t first = 0; first + 3 <= mesh.size(); first += 3) {
    // One line cuts a triangle into at most four corners. Corners on the line itself count as
    // outside.
    std::array<MeshVertex, 4> polygon;
    std::size_t count = 0;
    for (std::size_t edge = 0; edge < 3; ++edge) {
      const MeshVertex& from = mesh[first + edge];
      const MeshVertex& to = mesh[first + (edge + 1) % 3];
      const float fromDepth = Dot(from.position - point, inward);
      const float toDepth = Dot(to.position - point, inward);
      if (fromDepth > 0) polygon[count++] = from;
      if ((fromDepth > 0) == (toDepth > 0)) continue;
      // The depths lie on different sides of zero, so the divisor is not zero. Depths of 3 and -1
      // cut at 3/4 of the edge.
      const float t = fromDepth / (fromDepth - toDepth);
      polygon[count++] = {Lerp(from.position, to.position, t), Lerp(from.color, to.color, t),
                          Lerp(from.uv, to.uv, t), from.texture};
    }
    for (std::size_t i = 2; i < count; ++i) kept.insert(kept.end(), {polygon[0], polygon[i - 1], polygon[i]});
  }
  mesh = std::move(kept);
}

void CutMeshToSector(Mesh& mesh, Vec2 centre, float turns, bool clockwise) {
  const float side = clockwise ? 1 : -1;
  const float angle = 2 * std::numbers::pi_v<float> * turns;
  // Points to the side already swept: a clockwise quarter turn gives (0, 1), which leaves the top
  // right quarter of the right half.
  const Vec2 behindHand{-side * std::cos(angle), std::sin(angle)};

  // Copied before the first cut, which discards the half needed beyond half a turn.
  Mesh secondHalf = mesh;
  CutMesh(mesh, centre, {side, 0});
  if (turns <= 0.5f) return CutMesh(mesh, centre, behindHand);
  CutMesh(secondHalf, centre, {-side, 0});
  CutMesh(secondHalf, centre, behindHand);
  mesh.insert(mesh.end(), secondHalf.begin(), secondHalf.end());
}

}  // namespace ladle::engine
