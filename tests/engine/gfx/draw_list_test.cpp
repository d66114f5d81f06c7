#include "engine/gfx/draw_list.h"

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace ladle::engine {
namespace {

constexpr PixelSize kCanvas{100, 100};
constexpr PixelRect kWhole{0, 0, 100, 100};
constexpr TextureId kTexture{1};

// A rectangle as the painter lays it: two triangles that meet along a diagonal.
void AddRect(DrawList& list, float left, float top, float right, float bottom, bool opaqueTexture,
             std::uint8_t alpha = 0xFF, const PixelRect& clip = kWhole) {
  const std::array<std::uint8_t, 4> color{alpha, alpha, alpha, alpha};
  const DrawList::Vertex topLeft{{left, top}, color, {}}, topRight{{right, top}, color, {}};
  const DrawList::Vertex bottomLeft{{left, bottom}, color, {}}, bottomRight{{right, bottom}, color, {}};
  list.Add(kTexture, clip, std::array{bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft},
           opaqueTexture);
}

// The left edge of each rectangle left in the list.
std::vector<float> LeftEdges(const DrawList& list) {
  std::vector<float> edges;
  for (std::size_t vertex = 0; vertex < list.Vertices().size(); vertex += 6)
    edges.push_back(list.Vertices()[vertex].position.x);
  return edges;
}

TEST(DrawList, LeavesOutOnlyWhatOpaqueRectanglesInFrontHideWhole) {
  DrawList list;
  AddRect(list, 10, 10, 30, 30, false);   // under the two halves at the end, which meet edge to edge
  AddRect(list, 11, 10, 50, 50, false);   // reaches beyond them
  AddRect(list, 60, 60, 70, 70, false);   // under a translucent one only
  AddRect(list, 200, 0, 300, 50, false);  // off the canvas
  AddRect(list, 60, 60, 70, 70, true, 0x80);
  AddRect(list, 0.25f, 0, 20.3f, 40, true);
  AddRect(list, 20.3f, 0, 40, 40, true);
  list.DropHidden(kCanvas);
  EXPECT_EQ(LeftEdges(list), (std::vector<float>{11, 60, 60, 0.25f, 20.3f}));
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(list.Batches()[0].vertexCount, 30);
}

TEST(DrawList, AnOpaqueRectangleHidesOnlyWithinItsClip) {
  DrawList list;
  AddRect(list, 10, 10, 30, 30, false);
  AddRect(list, 40, 10, 60, 30, false);
  AddRect(list, 0, 0, 100, 100, true, 0xFF, {0, 0, 35, 100});
  list.DropHidden(kCanvas);
  EXPECT_EQ(LeftEdges(list), (std::vector<float>{40, 0}));
  EXPECT_EQ(list.Batches().size(), 2u) << "the clips differ";
}

}  // namespace
}  // namespace ladle::engine
