// One frame's triangles in drawing order, grouped into as few draw calls as textures and clipping allow.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/texture_store.h"
#include "engine/math/vec2.h"

namespace ladle::engine {

class DrawList {
 public:
  struct Vertex {
    Vec2 position;                      // In pixels from the top left of the screen.
    std::array<std::uint8_t, 4> color;  // Red, green, blue and alpha, premultiplied.
    Vec2 uv;
  };

  struct Batch {
    TextureId texture;
    PixelRect clip;
    int firstVertex;
    int vertexCount;
  };

  // How far the list has come, to go back to.
  struct Mark {
    std::size_t vertices = 0;
    std::size_t batches = 0;
    int lastBatchVertices = 0;
  };

  void Clear() {
    vertices_.clear();
    batches_.clear();
    opaque_.clear();
  }

  // `opaqueTexture` says that the part of the texture under the triangles hides what lies beneath.
  void Add(TextureId texture, const PixelRect& clip, std::span<const Vertex> triangles,
           bool opaqueTexture = false) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip) {
      batches_.push_back({texture, clip, static_cast<int>(vertices_.size()), 0});
    }
    batches_.back().vertexCount += static_cast<int>(triangles.size());
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
    opaque_.insert(opaque_.end(), triangles.size() / 3, opaqueTexture);
  }

  // Leaves out every triangle that nothing of would show on a canvas of `size` pixels: one outside its clip,
  // or wholly under opaque rectangles drawn after it. What is drawn stays the same to the pixel, with less
  // to fill.
  void DropHidden(PixelSize size);

  Mark GetMark() const {
    return {vertices_.size(), batches_.size(), batches_.empty() ? 0 : batches_.back().vertexCount};
  }

  // Drops what was added after `mark`.
  void RollBack(const Mark& mark) {
    vertices_.resize(mark.vertices);
    opaque_.resize(mark.vertices / 3);
    batches_.resize(mark.batches);
    if (!batches_.empty()) batches_.back().vertexCount = mark.lastBatchVertices;
  }

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<std::uint8_t> opaque_;  // for each triangle, whether it hides what lies beneath
  // The working memory of `DropHidden`, kept from one frame to the next.
  std::vector<std::uint8_t> kept_;
  std::vector<std::uint64_t> hidden_;
};

}  // namespace ladle::engine
