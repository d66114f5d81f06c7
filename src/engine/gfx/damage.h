// Which pixels a frame changes, told by comparing its draw list with the frame's before, triangle by
// triangle, so that a screen that keeps what it showed draws again only those.
//
// A pixel's colour comes from the triangles that cover it, in their order, and from the texels they sample.
// The triangles that both frames share, in the same order, are matched; every pixel that an unmatched one
// touches, in either frame, has changed, and so has every pixel of a matched one whose texels were
// rewritten. Any pixel besides is covered by the same triangles in the same order, and stays as it was.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/pixel_region.h"
#include "engine/math/rect.h"

namespace ladle::engine {

class DamageTracker {
 public:
  static constexpr std::size_t kMostRectangles = PixelRegion::kMostRectangles;

  // The next frame changes every pixel, as when the screen has lost what it showed.
  void Forget() { isForgotten_ = true; }
  // `uvArea` of `texture` has new texels.
  void Rewritten(TextureId texture, const Rect& uvArea) { rewritten_.push_back({texture, uvArea}); }

  // Where `frame`, on a canvas of `size` pixels, differs from the frame compared before: at most
  // `kMostRectangles` rectangles, which may overlap where joining them would cost more pixels. The frame is
  // kept to compare the next one with.
  const std::vector<PixelRect>& Compare(const DrawList& frame, PixelSize size);

  // For each triangle of the frame last compared, the same one in the frame before it, where it is unchanged
  // and samples no rewritten texels; else -1.
  const std::vector<int>& Unchanged() const { return unchanged_; }

  // The pixels that each triangle of the frame last compared may touch, within its clip and the canvas.
  const std::vector<PixelRect>& TriangleBounds() const { return now_.bounds; }
  // And of the frame before it.
  const std::vector<PixelRect>& LastBounds() const { return last_.bounds; }

 private:
  struct Triangle {
    TextureId texture;
    PixelRect clip;
    DrawList::Vertex corners[3];
  };

  struct Frame {
    std::vector<Triangle> triangles;
    std::vector<std::uint64_t> hashes;
    std::vector<PixelRect> bounds;
    std::vector<int> partner;  // The matched triangle of the other frame, or -1.

    void Read(const DrawList& list, PixelSize size);
  };

  struct Rewrite {
    TextureId texture;
    Rect uvArea;
  };

  void Match();
  bool IsRewritten(const Triangle& triangle) const;

  Frame last_;
  Frame now_;
  PixelSize size_;
  bool isForgotten_ = true;
  std::vector<Rewrite> rewritten_;
  PixelRegion damage_;
  std::vector<int> unchanged_;
  // The working memory of `Match`, kept from one frame to the next.
  struct Seen {
    std::uint64_t hash = 0;
    int lastAt = 0;
    std::uint8_t lastCount = 0;
    std::uint8_t nowCount = 0;
  };
  std::vector<Seen> seen_;  // by hash
  std::vector<std::pair<int, int>> anchors_;
  std::vector<int> chainEnds_;
  std::vector<int> chainBefore_;
};

}  // namespace ladle::engine
