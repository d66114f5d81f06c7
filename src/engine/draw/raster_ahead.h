// Rasterises, ahead of need, what the hidden parts of the UI would show, such as windows not yet opened,
// into the painter's cache file: a window then opens for its layout the first time too. Nothing of it is
// held in memory, and nothing is drawn: it only fills the cache, a hidden part at a time, on the shown
// painter's threads, while they have nothing of the shown frame's to rasterise.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "engine/gfx/painter.h"
#include "engine/gfx/texture_store.h"

namespace ladle::engine {

class Node;
class RasterCache;

class RasterAhead {
 public:
  // Bitmaps come out as `shown`, the painter of the shown frame, would make them for the same canvas, whose
  // textures are made in `store`. `shown` must outlive it.
  RasterAhead(Painter& shown, const TextureStore& store, AtlasLimits limits, const RasterCache& cache);

  // A frame has been drawn on a canvas of `size` pixels. Takes what was rasterised and hands out the next
  // hidden part once nothing is being rasterised.
  void Step(PixelSize size);

  // Whether every hidden part seen so far has been rasterised and kept.
  bool IsDone() const { return isDone_ && !painter_.IsRasterising(); }

 private:
  // Only counts the textures that the atlas would make, with the same largest side as `like`'s.
  class Discarding final : public TextureStore {
   public:
    explicit Discarding(const TextureStore& like) : maxSide_(like.MaxTextureSide()) {}
    int MaxTextureSide() const override { return maxSide_; }
    TextureId CreateTexture(PixelSize /*size*/) override { return TextureId{++made_}; }
    void WriteTexture(TextureId /*texture*/, int /*x*/, int /*y*/, const Bitmap& /*bitmap*/) override {}
    void DestroyTexture(TextureId /*texture*/) override {}

   private:
    int maxSide_;
    int made_ = 0;
  };

  // Hands out what `hidden` would show.
  void Rasterise(Node& hidden);
  // The first inactive node in the UI, below active ones, that has not been rasterised.
  Node* NextHidden() const;

  const Painter& shown_;
  Discarding store_;
  Painter painter_;
  PixelSize size_;
  std::uint64_t framesSeen_ = 0;
  bool isDone_ = false;
  // Compared, never followed: a node gone since only leaves its place here.
  std::unordered_set<const Node*> rasterised_;
};

}  // namespace ladle::engine
