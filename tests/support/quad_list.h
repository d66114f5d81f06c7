// Draw lists of plain quads, two triangles each, for tests of what compares and draws them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/gfx/draw_list.h"

namespace ladle::test {

constexpr engine::PixelSize kQuadCanvas{100, 100};
constexpr engine::PixelRect kWholeQuadCanvas{0, 0, 100, 100};
constexpr engine::TextureId kPage{1};
constexpr engine::TextureId kOtherPage{2};

struct Quad {
  float left, top, right, bottom;
  std::uint8_t alpha = 0xFF;
  engine::TextureId texture = kPage;
  engine::PixelRect clip = kWholeQuadCanvas;
};

// A floor, and a table and a lamp on it.
const Quad kGround{0, 0, 100, 100};
const Quad kTable{10, 10, 30, 30};
const Quad kLamp{60, 10, 80, 30};

// Each quad samples the top left quarter of its texture.
inline engine::DrawList ListOf(const std::vector<Quad>& quads) {
  engine::DrawList list;
  for (const Quad& quad : quads) {
    const std::array<std::uint8_t, 4> color{quad.alpha, quad.alpha, quad.alpha, quad.alpha};
    const engine::DrawList::Vertex topLeft{{quad.left, quad.top}, color, {0, 0}};
    const engine::DrawList::Vertex topRight{{quad.right, quad.top}, color, {0.5f, 0}};
    const engine::DrawList::Vertex bottomLeft{{quad.left, quad.bottom}, color, {0, 0.5f}};
    const engine::DrawList::Vertex bottomRight{{quad.right, quad.bottom}, color, {0.5f, 0.5f}};
    list.Add(quad.texture, quad.clip,
             std::array{bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft});
  }
  return list;
}

}  // namespace ladle::test
